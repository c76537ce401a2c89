// Fails each file operation of a save, a picture change, a profile copy and the conversion of an
// old profile in turn, on a full profile. Whatever fails, nothing stored may be lost, and the
// operator may only be told of success when the change is really on disk. It runs when
// KESTRUNE_FILE_DRILL is set (see README).

#include "tests/Controller/LegacyProfiles.h"
#include "tests/DataPersistance/ProfileSamples.h"
#include "tests/stress/StoredProfiles.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/DataPersistance/ProfileJson.h"
#include "Scripts/Menu/MainMenu.h"
#include "Scripts/Menu/ProfileSection.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>

using namespace testing_support;
using namespace stored;

namespace {
const QByteArray fullProfile =
    R"({"setChat": true, "setPictureBundle": true, "setICPicture": true, "addContact": true,
        "setBGPicture": true})";

struct Drill {
    const char* name;
    // Prepares the phone that has just started on the full profile.
    std::function<void(PhoneDriver&)> prepare;
    // Does the change; what the operator is told comes from the message boxes.
    std::function<void(PhoneDriver&)> act;
    // The tip that tells of success.
    QString successTip;
    // Whether the change is wholly on disk, after a new start.
    std::function<bool(PhoneDriver&, const Files&)> done;
};

QByteArray pictureBytes()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

const std::vector<Drill>& drills()
{
    static const std::vector<Drill> all = {
        {"save", [](PhoneDriver&) {},
         [](PhoneDriver& phone) {
             phone.scene().main().set(&PhoneState::statusString, QStringLiteral("Drill"));
             phone.scene().mainMenu().SaveAndExit(QStringLiteral("Profil gespeichert!"));
         },
         QStringLiteral("Profil gespeichert!"),
         [](PhoneDriver&, const Files& files) {
             const GameDataPtr data = profileIn(files, QStringLiteral("Default"));
             return data && data->main.statusString == QLatin1String("Drill");
         }},
        {"picture change", [](PhoneDriver&) {},
         [](PhoneDriver& phone) {
             const QString picked = phone.path(QStringLiteral("picked.png"));
             samples::writeFile(picked, pictureBytes());
             if (phone.scene().pictures().SetICProfilepicture(picked, QStringLiteral("UP")))
                 phone.scene().mainMenu().SaveAndExit(QStringLiteral("Profil gespeichert!"));
             else
                 phone.scene().tooltip().Show(Pictures::notSavedText, false);
         },
         QStringLiteral("Profil gespeichert!"),
         [](PhoneDriver& phone, const Files& files) {
             const GameDataPtr data = profileIn(files, QStringLiteral("Default"));
             return data &&
                    samples::readFile(QDir(phone.path(QStringLiteral("Default")))
                                          .filePath(data->pictures.icProfilepicturePath)) == pictureBytes();
         }},
        {"profile copy", [](PhoneDriver&) {},
         [](PhoneDriver& phone) {
             ProfileSection& profiles = *phone.scene().mainMenu().profile();
             profiles.setKeepData(true);
             profiles.setNewProfileName(QStringLiteral("Kopie"));
             profiles.create();
         },
         QStringLiteral("Kopie Profil erstellt!"),
         [](PhoneDriver&, const Files& files) {
             const GameDataPtr copy = profileIn(files, QStringLiteral("Kopie"));
             const GameDataPtr original = profileIn(files, QStringLiteral("Default"));
             return copy && original && contentOf(*copy) == contentOf(*original);
         }},
        {"conversion",
         [](PhoneDriver& phone) {
             const QString folder = phone.path(QStringLiteral("Default"));
             auto at = [&](const char* name) { return QDir(folder).filePath(QString::fromLatin1(name)); };
             samples::writeFile(at("pic_Anna_1"), "eins");
             samples::writeFile(at("bundle_Anna_2_0"), "b0");
             samples::writeFile(at("bundle_Anna_2_1"), "b1");
             GameDataPtr data = GameData::make(samples::defaults());
             data->chats.ChatList->items = {
                 samples::chat(QStringLiteral("Anna"),
                               {legacy::text(QStringLiteral("Hallo")), legacy::picture(at("pic_Anna_1")),
                                legacy::bundle({at("bundle_Anna_2_0"), at("bundle_Anna_2_1")},
                                               QStringLiteral("UP,LEFT"))})};
             legacy::writeProfile(phone.dataDir(), QStringLiteral("Default"), *data);
             legacy::unconvert(phone.scene().preferences());
         },
         [](PhoneDriver& phone) { phone.restart(); }, QString(),
         [](PhoneDriver& phone, const Files& files) {
             const GameDataPtr data = profileIn(files, QStringLiteral("Default"));
             if (!data || data->chats.ChatList->items.empty())
                 return false;
             const auto& history = data->chats.ChatList->items.front()->history;
             return history.size() == 3 && legacy::isPictureName(history[1].msgPicture) &&
                    legacy::pictureOf(phone.path(QStringLiteral("Default")), history[1].msgPicture) == "eins";
         }},
    };
    return all;
}

struct Outcome {
    int operations = 0;
    QStringList faults;
};

// One pass: `failing` is the operation that fails, 0 for none.
Outcome runDrill(const Drill& drill, int failing)
{
    Outcome outcome;
    PhoneDriver phone({.size = {720, 1600}, .settingsJson = fullProfile});
    samples::writeFile(phone.path(QStringLiteral("settings.json")), "{}");
    drill.prepare(phone);
    phone.advance(500);
    const Files before = filesOf(phone.dataDir());

    QStringList tips;
    QObject::connect(&phone.scene().tooltip(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int) {
                         tips << phone.scene()
                                     .tooltip()
                                     .data(phone.scene().tooltip().index(first), Tooltip::TipRole)
                                     .toString();
                     });
    {
        // The failure is logged as an error, which is right here.
        ::testing::TestPartResultArray logged;
        ::testing::ScopedFakeTestPartResultReporter quiet(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &logged);
        files::failOperation(failing);
        drill.act(phone);
        phone.advance(500);
        outcome.operations = files::operationsCounted();
        files::failOperation(0);
    }
    const bool successShown = !drill.successTip.isEmpty() && tips.contains(drill.successTip);
    phone.restart();
    phone.advance(500);
    const Files after = filesOf(phone.dataDir());

    for (const auto& [path, bytes] : before) {
        if (!path.endsWith(QLatin1String("/data.phone")))
            continue;
        const QString id = path.section(QLatin1Char('/'), 0, 0);
        const GameDataPtr old = profileIn(before, id);
        const GameDataPtr now = profileIn(after, id);
        if (!now)
            outcome.faults << id + QStringLiteral(" no longer reads as a profile");
        else if (old && contentOf(*old) != contentOf(*now))
            outcome.faults << id + QStringLiteral(" lost content");
    }
    for (const auto& [path, bytes] : after) {
        if (!path.endsWith(QLatin1String("/data.phone")))
            continue;
        const QString id = path.section(QLatin1Char('/'), 0, 0);
        const QStringList missing = missingPictures(after, phone.dataDir(), id);
        if (!missing.isEmpty())
            outcome.faults << id + QStringLiteral(" names missing pictures: ") +
                                  missing.join(QStringLiteral(", "));
    }
    if (successShown && !drill.done(phone, after))
        outcome.faults << QStringLiteral("success was shown, but the change is not on disk");
    if (failing == 0 && !drill.done(phone, after))
        outcome.faults << QStringLiteral("without a fault the change is not on disk");
    return outcome;
}
} // namespace

TEST(FileFaultDrill, NothingStoredIsLostAndNoFailureShowsAsSuccess)
{
    if (qEnvironmentVariableIsEmpty("KESTRUNE_FILE_DRILL"))
        GTEST_SKIP() << "a measuring run: set KESTRUNE_FILE_DRILL";
    int passes = 0;
    for (const Drill& drill : drills()) {
        const Outcome clean = runDrill(drill, 0);
        ASSERT_TRUE(clean.faults.isEmpty()) << drill.name << ": " << clean.faults.join("; ").toStdString();
        ASSERT_GT(clean.operations, 0) << drill.name;
        for (int failing = 1; failing <= clean.operations; ++failing) {
            const Outcome outcome = runDrill(drill, failing);
            ++passes;
            EXPECT_TRUE(outcome.faults.isEmpty())
                << drill.name << ", operation " << failing << " of " << clean.operations
                << " failing: " << outcome.faults.join("; ").toStdString();
        }
        std::cout << drill.name << ": " << clean.operations << " file operations, each failed once\n";
    }
    std::cout << passes << " failing passes\n";
}
