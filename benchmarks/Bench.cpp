/*
 * Reduces repeated timings to a median and moves some measures into a separate process. runChild
 * starts this same executable with a flag, childMain in the new process picks the measure by that
 * flag, and the last line on standard output carries the result back.
 */
#include "benchmarks/Bench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>

namespace bench {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // Sorts its own copy, so the caller's order stays. An even count averages the middle two: 1,
    // 3, 4, 10 gives 3.5.
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double medianMs(int rounds, const std::function<void()>& job)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        job();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString chatName(int chat)
{
    // Counts from zero and pads to three digits: 0 gives "Chat 001".
    return QStringLiteral("Chat %1").arg(chat + 1, 3, 10, QLatin1Char('0'));
}

QString runChild(const QStringList& arguments, const QString& display)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // On a display the scene draws as the program does.
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    }
    child.setProcessEnvironment(environment);
    // Errors go straight to the parent's stderr, so they can't end up as the result line.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // Waits at most five minutes.
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return {};
    const QStringList lines =
        QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
    // Splitting empty output still yields one empty entry, so last() is valid.
    return lines.last().trimmed();
}

int childMain(const QStringList& arguments)
{
    // arguments[0] is the program itself; a flag without its operands falls through to -1.
    if (arguments.size() >= 3 && arguments[1] == QLatin1String("--first-frame"))
        return firstFrame(arguments[2]);
    if (arguments.size() >= 3 && arguments[1] == QLatin1String("--peak-memory"))
        return peakMemory(arguments[2]);
    if (arguments.size() >= 4 && arguments[1] == QLatin1String("--at-rest"))
        return framesAtRest(arguments[2], arguments[3]);
    return -1;
}

} // namespace bench
