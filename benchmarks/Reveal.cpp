// Revealing the active chat's next message with the operator's key, the chat open: a chat of
// 2,000 messages against one of twenty.

#include "benchmarks/Bench.h"

#include "tests/support/PhoneDriver.h"

namespace bench {

namespace {
std::vector<double> revealTimes(const QString& dataDir)
{
    const Scratch copy(dataDir);
    testing_support::PhoneOptions options;
    options.dataDir = copy.path();
    testing_support::PhoneDriver phone(options);
    phone.tap(phone.find(QStringLiteral("ABChat")));
    phone.tap(phone.find(QStringLiteral("ChatRow:") + chatName(0)));
    phone.advance(1000);
    phone.grab();
    // The profiles keep ten messages back.
    std::vector<double> times;
    for (int i = 0; i < 9; ++i)
        times.push_back(medianMs(1, [&] {
            phone.tapKey(Qt::Key_M);
            phone.grab();
        }));
    return times;
}
} // namespace

Result revealMessage(const QString& cache)
{
    const QString few = profileFolder(cache, QStringLiteral("small"), smallShape);
    const QString many = profileFolder(cache, QStringLiteral("heavy"), heavyShape);
    // The two take turns, so that a busy spell of the machine weighs on both.
    std::vector<double> a, b;
    for (int turn = 0; turn < 2; ++turn) {
        for (double t : revealTimes(few))
            a.push_back(t);
        for (double t : revealTimes(many))
            b.push_back(t);
    }
    const double ma = median(a), mb = median(b);
    return {QStringLiteral("revealing a message, 2,000 messages against 20"), mb / ma,
            QStringLiteral("<= 1.5"), QStringLiteral("%1 ms / %2 ms").arg(mb, 0, 'f', 2).arg(ma, 0, 'f', 2),
            mb <= 1.5 * ma};
}

} // namespace bench
