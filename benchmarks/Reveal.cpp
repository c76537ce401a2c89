// Revealing the active chat's next message with the operator's key, the chat open: a chat of
// 2,000 messages against one of twenty.

#include "benchmarks/Bench.h"

#include "tests/support/PhoneDriver.h"

namespace bench {

namespace {
double revealMs(const QString& dataDir)
{
    testing_support::PhoneOptions options;
    options.dataDir = dataDir;
    testing_support::PhoneDriver phone(options);
    phone.tap(phone.find(QStringLiteral("ABChat")));
    phone.tap(phone.find(QStringLiteral("ChatRow:") + chatName(0)));
    phone.advance(1000);
    phone.grab();
    // The profiles keep ten messages back.
    return medianMs(9, [&] {
        phone.tapKey(Qt::Key_M);
        phone.grab();
    });
}
} // namespace

Result revealMessage(const QString& cache)
{
    const double a = revealMs(profileFolder(cache, QStringLiteral("small"), smallShape));
    const double b = revealMs(profileFolder(cache, QStringLiteral("heavy"), heavyShape));
    return {QStringLiteral("revealing a message, 2,000 messages against 20"), b / a, QStringLiteral("<= 1.5"),
            QStringLiteral("%1 ms / %2 ms").arg(b, 0, 'f', 2).arg(a, 0, 'f', 2), b <= 1.5 * a};
}

} // namespace bench
