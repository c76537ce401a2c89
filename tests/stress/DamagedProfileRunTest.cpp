// Starts the whole phone on damaged copies of a full profile and opens its screens and the
// menu's sections: changed bytes, values of the wrong kind, shortened lists, wild indexes and
// paths that lead out of the data folder. No variant may crash the phone, hang it, draw a
// warning from the views or touch a file outside the data folder. Variant N is made from seed
// N, so one that fails can be made again alone. KESTRUNE_DAMAGED_COUNT sets how many variants
// run, from KESTRUNE_DAMAGED_FIRST on (see README).

#include "tests/DataPersistance/ProfileSamples.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Menu/MainMenu.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <random>

using namespace testing_support;

namespace {
// Turns one full profile into numbered damaged copies and restarts the same phone on each. Damage
// draws from its seed how a copy is spoilt and lists the changes in words; openScreens then drives
// the phone through its screens without judging anything itself. The test judges afterwards, from
// the messages caught meanwhile, the time taken and a comparison of a decoy folder by filesOf. The
// order per copy matters: write the damaged file, restart, open the screens, then check.
const QByteArray fullProfile =
    R"({"setChat": true, "setPictureBundle": true, "setICPicture": true, "addContact": true,
        "setBGPicture": true})";

// Makes one damaged variant of the profile's text from its seed.
class Damage {
public:
    // outside is the decoy folder whose paths wild() may put into a profile. The seed fixes the
    // sequence of draws, so an added, removed or moved call of number() gives the old seeds other
    // variants.
    Damage(std::uint64_t seed, QString outside) : m_random(seed), m_outside(std::move(outside)) {}

    QByteArray of(const QByteArray& profile, QStringList& done)
    {
        // Draws 0, 1 and 2 damage the raw text, so about three variants in ten may no longer
        // parse. The others stay valid JSON with wrong content, which gets past the parser to the
        // code that uses the values.
        const int kind = number(0, 9);
        if (kind < 3)
            return bytesChanged(profile, done);
        QJsonObject root = QJsonDocument::fromJson(profile).object();
        const int changes = number(1, 4);
        for (int i = 0; i < changes; ++i) {
            // change() may replace the root itself. If the result is no object, toObject() gives
            // an empty one, so the variant becomes {} and a further change starts from there.
            QJsonValue value = root;
            change(value, done);
            root = value.toObject();
        }
        return QJsonDocument(root).toJson(number(0, 1) ? QJsonDocument::Indented : QJsonDocument::Compact);
    }

private:
    // Both ends are included, and from must not be greater than to. That is why callers rule out
    // empty text, lists and objects before they draw an index up to size - 1.
    int number(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }

    QByteArray bytesChanged(QByteArray bytes, QStringList& done)
    {
        const int changes = number(1, 8);
        for (int i = 0; i < changes && !bytes.isEmpty(); ++i) {
            const int at = number(0, int(bytes.size()) - 1);
            switch (number(0, 3)) {
            case 0:
                bytes[at] = char(number(0, 255));
                done << QStringLiteral("byte %1 changed").arg(at);
                break;
            case 1:
                bytes.truncate(at);
                done << QStringLiteral("cut at %1").arg(at);
                break;
            case 2:
                bytes.insert(at, QByteArray(number(1, 6), char(number(0, 255))));
                done << QStringLiteral("bytes put in at %1").arg(at);
                break;
            default:
                bytes.remove(at, number(1, 40));
                done << QStringLiteral("bytes taken out at %1").arg(at);
                break;
            }
        }
        return bytes;
    }

    QJsonValue wild(const QJsonValue& was, QString& what)
    {
        static const double numbers[] = {-1, -2147483648.0, 2147483647.0, 1e18, 1e308, -1e308, 3.5, 0, 99999};
        // Relative and absolute ways out of the data folder, folders in place of a file, an empty
        // name, one far too long for a file name, and a list with empty pieces.
        const QString paths[] = {QStringLiteral("../../outside.png"),
                                 m_outside + QStringLiteral("/victim.png"),
                                 m_outside,
                                 QStringLiteral("/"),
                                 QStringLiteral(".."),
                                 QStringLiteral(""),
                                 QString(3000, QLatin1Char('x')),
                                 QStringLiteral("a,b,,../c"),
                                 QStringLiteral("\u00e4\u202e\u0001"),
                                 QStringLiteral("qrc:/missing.png")};
        switch (number(0, 3)) {
        case 0: { // the wrong kind
            const QJsonValue kinds[] = {QJsonValue(),
                                        QJsonValue(true),
                                        QJsonValue(7),
                                        QJsonValue(QStringLiteral("7")),
                                        QJsonArray{1, QStringLiteral("x")},
                                        QJsonObject{{QStringLiteral("k"), 1}}};
            what = QStringLiteral("kind changed");
            return kinds[number(0, int(std::size(kinds)) - 1)];
        }
        case 1:
            what = QStringLiteral("wild number");
            return numbers[number(0, int(std::size(numbers)) - 1)];
        case 2:
            what = QStringLiteral("wild path");
            return paths[number(0, int(std::size(paths)) - 1)];
        default:
            what = QStringLiteral("kind kept, value wild");
            // Keeping the kind gets the value past checks of the type: 12 may become 3.5 or 1e308,
            // and true becomes false. Null, lists and objects come back unchanged, though done
            // still gets an entry.
            if (was.isString())
                return paths[number(0, int(std::size(paths)) - 1)];
            if (was.isDouble())
                return numbers[number(0, int(std::size(numbers)) - 1)];
            if (was.isBool())
                return !was.toBool();
            return was;
        }
    }

    // Walks down to a random value and changes it, or shortens the list it is in.
    void change(QJsonValue& value, QStringList& done, const QString& path = {})
    {
        // One draw in six stops here and hands the whole object to wild(); otherwise the walk goes
        // down a level. Three objects deep, (5/6)^3 or about 58 percent of the walks are still
        // going. An empty object has no key to draw and goes straight to wild().
        if (value.isObject() && !value.toObject().isEmpty() && number(0, 5) != 0) {
            QJsonObject object = value.toObject();
            const QStringList keys = object.keys();
            const QString key = keys[number(0, int(keys.size()) - 1)];
            QJsonValue inner = object.value(key);
            change(inner, done, path + QLatin1Char('.') + key);
            // JSON values are copies, not references, so each level has to write its changed copy
            // back into its parent.
            object[key] = inner;
            value = object;
            return;
        }
        if (value.isArray() && !value.toArray().isEmpty()) {
            QJsonArray array = value.toArray();
            // One list in three is shortened, the others are entered. keep is at most size - 1, so
            // at least one entry goes: a list of 5 with keep 2 loses three at random places, which
            // can leave an index stored elsewhere pointing past the end.
            if (number(0, 2) == 0) {
                const int keep = number(0, int(array.size()) - 1);
                while (array.size() > keep)
                    array.removeAt(number(0, int(array.size()) - 1));
                done << QStringLiteral("%1 shortened to %2").arg(path).arg(keep);
            } else {
                const int at = number(0, int(array.size()) - 1);
                QJsonValue inner = array.at(at);
                change(inner, done, path + QStringLiteral("[%1]").arg(at));
                array[at] = inner;
            }
            value = array;
            return;
        }
        QString what;
        value = wild(value, what);
        done << path + QLatin1Char(' ') + what;
    }

    std::mt19937_64 m_random;
    QString m_outside;
};

using Files = std::map<QString, QByteArray>;

// Maps each path below dir to its content, so comparing two results shows what was added, removed
// or changed. Folders get a marker as content, so a newly made empty folder shows too.
Files filesOf(const QString& dir)
{
    Files files;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = QFileInfo(path).isDir() ? QByteArray("<folder>") : samples::readFile(path);
    }
    return files;
}

// Opens every screen of the phone and every section of the menu, as the operator would.
void openScreens(PhoneDriver& phone)
{
    MAIN& main = phone.scene().main();
    for (const char* screen : {"Chat", "Chatwindow", "Phone", "PhoneLastCalls", "PhoneContactBook",
                               "ContactBook", "Rekorder", "Lockscreen", "LockscreenPin"}) {
        main.ShowMenu(QString::fromLatin1(screen), true);
        phone.advance(200);
        phone.visibleTexts();
        main.ShowMenu(QString::fromLatin1(screen), false);
    }
    main.ShowMenu(QStringLiteral("HomeScreen"), true);
    phone.scene().homeScreen().tap(QStringLiteral("ABSettings"));
    phone.advance(200);
    MainMenu& menu = phone.scene().mainMenu();
    for (const char* button : {"main_btn_call", "main_btn_status", "main_btn_design", "main_btn_contacts",
                               "main_btn_chat", "main_btn_info", "main_btn_profiles"}) {
        menu.open(QString::fromLatin1(button));
        phone.advance(200);
        phone.visibleTexts();
        menu.ShowMenu(QStringLiteral("MainMenu"), true);
    }
    phone.advance(200);
}

// A warning drawn from the views or the toolkit, as opposed to the phone's own report of an
// unreadable profile or picture.
bool fromTheViews(const QString& message)
{
    // Matched anywhere in the message, with case. A match fails the variant, while the rest is
    // merely counted, so a new sort of view warning must be added here to count as a failure.
    static const QRegularExpression views(
        QStringLiteral("qrc:|\\.qml|TypeError|ReferenceError|Binding loop|"
                       "QQmlComponent|QObject::|QAbstractItemModel|ASSERT"));
    return views.match(message).hasMatch();
}
} // namespace

TEST(DamagedProfileRun, NoVariantCrashesHangsOrTouchesAnythingOutside)
{
    // An unset variable reads as 0, so the run is skipped by default and starts at variant 0. A
    // count of 200 with first 1000 runs 1000 to 1199; a count of 1 with first 1042 repeats that
    // one alone.
    const int count = qEnvironmentVariableIntValue("KESTRUNE_DAMAGED_COUNT");
    const int first = qEnvironmentVariableIntValue("KESTRUNE_DAMAGED_FIRST");
    if (count <= 0)
        GTEST_SKIP() << "a measuring run: set KESTRUNE_DAMAGED_COUNT";

    QTemporaryDir outside;
    samples::writeFile(outside.filePath(QStringLiteral("victim.png")), "not to be touched");
    samples::writeFile(outside.filePath(QStringLiteral("Homescreen/keep.png")), "nor this");
    const Files outsideBefore = filesOf(outside.path());

    PhoneDriver phone({.size = {720, 1600}, .settingsJson = fullProfile});
    phone.advance(500);
    samples::writeFile(phone.path(QStringLiteral("settings.json")), "{}");
    const QString profilePath = phone.path(QStringLiteral("Default/data.phone"));
    // Kept undamaged in memory. Each variant is made from this copy and not from the one before,
    // which is what lets a single seed be run alone. An empty profile would leave nothing to
    // damage.
    const QByteArray full = samples::readFile(profilePath);
    ASSERT_FALSE(full.isEmpty());

    std::map<QString, int> reports; // the phone's own reports, by their start
    qint64 slowest = 0;
    int slowestVariant = 0;
    for (int variant = first; variant < first + count; ++variant) {
        QStringList done;
        Damage damage(std::uint64_t(variant), outside.path());
        const QByteArray damaged = damage.of(full, done);
        QElapsedTimer took;
        took.start();
        ::testing::TestPartResultArray logged;
        {
            ::testing::ScopedFakeTestPartResultReporter quiet(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &logged);
            // A damaged file is kept aside beside it; only the present variant counts.
            for (const QString& kept : QDir(phone.path(QStringLiteral("Default")))
                                           .entryList({QStringLiteral("data.phone.unreadable-*")}))
                QFile::remove(phone.path(QStringLiteral("Default/") + kept));
            samples::writeFile(profilePath, damaged);
            phone.restart();
            openScreens(phone);
        }
        // The reporter's scope has ended, so failures count for the test again; those raised
        // during the variant sit in logged and are sorted below.
        if (took.elapsed() > slowest) {
            slowest = took.elapsed();
            slowestVariant = variant;
        }
        for (int i = 0; i < logged.size(); ++i) {
            const QString message = QString::fromUtf8(logged.GetTestPartResult(i).message());
            // The phone's own reports are grouped by their first 60 characters without digits, so
            // the same report about row 3 and row 17 becomes one entry counted twice.
            if (fromTheViews(message))
                ADD_FAILURE() << "variant " << variant << " (" << done.join("; ").toStdString()
                              << "): " << message.toStdString();
            else
                ++reports[message.left(60).remove(QRegularExpression(QStringLiteral("[0-9]+")))];
        }
        ASSERT_LT(took.elapsed(), 60000)
            << "variant " << variant << " hangs: " << done.join("; ").toStdString();
        // The first two are where the wild path ../../outside.png can end up: resolved from
        // Default it is ../outside.png as seen from the data folder, resolved from the data folder
        // it stays ../../outside.png.
        for (const char* up : {"../outside.png", "../../outside.png", "../Homescreen"})
            ASSERT_FALSE(QFileInfo::exists(phone.path(QString::fromLatin1(up))))
                << "variant " << variant << " wrote " << up << ": " << done.join("; ").toStdString();
        ASSERT_EQ(filesOf(outside.path()), outsideBefore)
            << "variant " << variant << " touched a file outside: " << done.join("; ").toStdString();
        // ADD_FAILURE does not leave the loop by itself. Stopping here keeps the output to the
        // first bad variant, whose number is in the message.
        if (::testing::Test::HasFailure())
            break;
    }
    std::cout << count << " variants from " << first << "; slowest " << slowest << " ms (variant "
              << slowestVariant << "); the phone's own reports:\n";
    for (const auto& [report, times] : reports)
        std::cout << "  " << times << " x " << report.toStdString() << "\n";
}
