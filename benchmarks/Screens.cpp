// Opening the chat, the contact book and the call list with the heavy profile, against the same
// with twenty rows: each from a tap to its first frame, the screen before it already shown.

#include "benchmarks/Bench.h"

#include "tests/support/PhoneDriver.h"

#include <QQuickItem>

namespace bench {

namespace {
struct Opening {
    QString screen;
    QString from;   // the home screen's icon that leads to the screen's neighbour
    QString button; // what the timed tap touches
};

std::vector<double> openingTimes(const QString& dataDir, const Opening& opening)
{
    const Scratch copy(dataDir);
    testing_support::PhoneOptions options;
    options.dataDir = copy.path();
    testing_support::PhoneDriver phone(options);
    std::vector<double> times;
    for (int round = 0; round < 7; ++round) {
        phone.tapKey(Qt::Key_Q);
        phone.advance(1000);
        phone.tap(phone.find(opening.from));
        phone.advance(1000);
        QQuickItem* button = phone.find(opening.button);
        if (!button)
            return {};
        times.push_back(medianMs(1, [&] {
            phone.tap(button);
            phone.grab();
        }));
    }
    return times;
}

// The two profiles take turns, so that a busy spell of the machine weighs on both.
std::pair<double, double> openingMs(const QString& few, const QString& many, const Opening& opening)
{
    std::vector<double> a, b;
    for (int turn = 0; turn < 2; ++turn) {
        for (double t : openingTimes(few, opening))
            a.push_back(t);
        for (double t : openingTimes(many, opening))
            b.push_back(t);
    }
    return {median(a), median(b)};
}
} // namespace

std::vector<Result> openingScreens(const QString& cache)
{
    const QString few = profileFolder(cache, QStringLiteral("small"), smallShape);
    const QString many = profileFolder(cache, QStringLiteral("heavy"), heavyShape);
    const Opening openings[] = {
        {QStringLiteral("the chat"), QStringLiteral("ABChat"), QStringLiteral("ChatRow:") + chatName(0)},
        {QStringLiteral("the contact book"), QStringLiteral("ABPhone"), QStringLiteral("button_Contacts")},
        {QStringLiteral("the call list"), QStringLiteral("ABPhone"), QStringLiteral("button_LastCalls")},
    };
    std::vector<Result> results;
    for (const Opening& opening : openings) {
        const auto [a, b] = openingMs(few, many, opening);
        results.push_back({QStringLiteral("opening %1, heavy against 20 rows").arg(opening.screen), b / a,
                           QStringLiteral("<= 2"),
                           QStringLiteral("%1 ms / %2 ms").arg(b, 0, 'f', 1).arg(a, 0, 'f', 1),
                           a > 0 && b > 0 && b <= 2 * a});
    }
    results.push_back({QStringLiteral("opening the chat editor, heavy against 20 rows"), 0,
                       QStringLiteral("<= 2"),
                       QStringLiteral("not measured: the chat editor is not built yet"), false});
    return results;
}

} // namespace bench
