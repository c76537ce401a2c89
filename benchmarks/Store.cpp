// Saving the profile and loading it again: one with ten times the chats and messages against
// the smaller one.

#include "benchmarks/Bench.h"

#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "tests/support/PhoneDriver.h"

namespace bench {

namespace {
double saveAndLoadMs(const QString& dataDir)
{
    const Scratch copy(dataDir);
    testing_support::PhoneOptions options;
    options.dataDir = copy.path();
    testing_support::PhoneDriver phone(options);
    DataPersistanceManager& store = phone.scene().store();
    return medianMs(7, [&] {
        store.SaveProfile();
        store.LoadProfile();
        phone.advance(0);
    });
}
} // namespace

Result saveAndLoad(const QString& cache)
{
    const Shape smaller{10, 100, 100, 0, 20, 20}, larger{100, 100, 100, 0, 20, 20};
    const double a = saveAndLoadMs(profileFolder(cache, QStringLiteral("store"), smaller));
    const double b = saveAndLoadMs(profileFolder(cache, QStringLiteral("store"), larger));
    return {QStringLiteral("saving and loading, ten times the chats and messages"), b / a,
            QStringLiteral("<= 12"), QStringLiteral("%1 ms / %2 ms").arg(b, 0, 'f', 1).arg(a, 0, 'f', 1),
            b <= 12 * a};
}

} // namespace bench
