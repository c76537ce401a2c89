// Fails each file operation of a save, a picture change, a profile copy, the conversion of an old
// profile and the edits of a contact's pictures on the phone in turn, on a full profile. Whatever
// fails, nothing stored may be lost, and the operator may only be told of success when the change
// is really on disk. It runs when KESTRUNE_FILE_DRILL is set (see README).

#include "tests/Controller/LegacyProfiles.h"
#include "tests/DataPersistance/ProfileSamples.h"
#include "tests/Phone/Contacts/ContactScreen.h"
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
// Runs each entry of a table of changes once without a fault to count its file operations, then
// once more per operation with that one failing. runDrill gives each pass a phone of its own,
// prepares it, takes a snapshot of the data folder, arms the fault around the change, and after a
// restart compares the stored profiles with the snapshot. The findings come back as text in
// Outcome, with an empty list for a good pass. The fault setting is no part of the phone, so it
// has to be set back before the checks.
const QByteArray fullProfile =
    R"({"setChat": true, "setPictureBundle": true, "setICPicture": true, "addContact": true,
        "setBGPicture": true})";

// The table fills these fields by position, so their order matters. runDrill calls prepare before
// its snapshot, act with the fault armed, and done after the restart.
struct Drill {
    const char* name;
    // Prepares the phone that has just started on the full profile.
    std::function<void(PhoneDriver&)> prepare;
    // Does the change; what the operator is told comes from the message boxes.
    std::function<void(PhoneDriver&)> act;
    // The tips that together tell of success.
    QStringList successTips;
    // Whether the change is wholly on disk, after a new start.
    std::function<bool(PhoneDriver&, const Files&)> done;
    // What the change makes of the stored content; the content stays as it was when none.
    std::function<QStringList(QStringList)> changed = {};
};

// The same colour gives the same bytes, so a stored file can be compared byte for byte with a
// fresh call, and different colours tell the pictures apart.
QByteArray pictureBytes(Qt::GlobalColor colour = Qt::darkCyan)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Contact edits on the phone, on Anna with a picture and, where asked, a full-screen picture.
const QString anna = QStringLiteral("Anna");
const QString renamed = QStringLiteral("Anna Berg");
const QString annaNumber = QStringLiteral("0171 3920011");
const QByteArray annaPicture = pictureBytes(Qt::darkRed);
const QByteArray annaBigPicture = pictureBytes(Qt::darkGreen);
const QByteArray pickedPicture = pictureBytes(Qt::darkYellow);

QString pickedFile(PhoneDriver& phone)
{
    return phone.path(QStringLiteral("gallery/picked.png"));
}

// The returned step leaves Anna saved on disk and the contact book open, which is what editAnna
// starts from. A failed ASSERT leaves just the lambda; the pass goes on, with the test marked as
// failed.
std::function<void(PhoneDriver&)> annaWith(bool bigPicture)
{
    return [bigPicture](PhoneDriver& phone) {
        auto file = [&](const char* name, const QByteArray& bytes) {
            const QString path = phone.path(QStringLiteral("gallery/") + QString::fromLatin1(name));
            samples::writeFile(path, bytes);
            return path;
        };
        ContactBook& book = phone.scene().contactBook();
        Pictures& pictures = phone.scene().pictures();
        ASSERT_TRUE(book.AddContact(anna, annaNumber, false));
        ASSERT_TRUE(pictures.AddProfilePicture(anna, file("anna.png", annaPicture), 0));
        if (bigPicture) {
            ASSERT_TRUE(pictures.AddBigImageToContact(*book.find(anna), file("anna-big.png", annaBigPicture),
                                                      QStringLiteral("UP")));
        }
        file("picked.png", pickedPicture);
        // Without this save the snapshot in runDrill would hold a profile without Anna, and the
        // content rules of the contact drills would have no line to replace.
        ASSERT_TRUE(phone.scene().store().SaveProfile());
        book.DestroyContactBook();
        book.CreateContactBook(QStringLiteral("silent"));
        phone.scene().main().ShowMenu(QStringLiteral("HomeScreen"), false);
        phone.scene().main().ShowMenu(QStringLiteral("ContactBook"), true);
    };
}

// Opens Anna's edit, does the steps on her panel and saves the edit, all by touch.
std::function<void(PhoneDriver&)> editAnna(std::function<void(PhoneDriver&, int)> steps)
{
    return [steps](PhoneDriver& phone) {
        ContactBook& book = phone.scene().contactBook();
        // Looked up under the name Anna before the steps run, as they may type another name; the
        // same row then serves until the edit is saved.
        const int row = book.rows()->rowOf(book.find(anna).get());
        contact_tests::editPanel(phone, row);
        steps(phone, row);
        contact_tests::tapPart(phone, row, "EditButton");
    };
}

void pickNewPicture(PhoneDriver& phone, int row)
{
    contact_tests::tapPart(phone, row, "ImageMask");
    phone.gallery().pick(pickedFile(phone));
}

void rename(PhoneDriver& phone, int row)
{
    contact_tests::typeInto(phone, row, "NameTextInputField", renamed);
}

void tapBigPicture(PhoneDriver& phone, int row)
{
    // The button removes a picture that is there and asks the gallery for one that is not.
    const bool removes = phone.scene().contactBook().find(anna)->bigPicture;
    // The flag is read before the tap, because the tap itself may change it.
    contact_tests::tapPart(phone, row, "addBigPictureBtn");
    if (!removes)
        phone.gallery().pick(pickedFile(phone));
    phone.advance(50);
}

// The bytes of the stored picture of a name, or none.
QByteArray storedPicture(const SerializablePictureDictionary& references, const QString& name)
{
    // No bytes stand for no picture, which lets storedAs ask for a missing one by passing an empty
    // array.
    return references.contains(name) ? samples::readFile(references.value(name)) : QByteArray();
}

// Whether the stored profile holds the contact `name` alone of the two names, with these pictures.
std::function<bool(PhoneDriver&, const Files&)> storedAs(const QString& name, const QByteArray& picture,
                                                         const QByteArray& bigPicture)
{
    return [=](PhoneDriver&, const Files& files) {
        const GameDataPtr data = profileIn(files, QStringLiteral("Default"));
        if (!data)
            return false;
        // The name that must not be there: for Anna Berg it is Anna, and the reverse. A rename
        // that stored the new contact but kept the old one, or left a picture under the old name,
        // therefore counts as not done.
        const QString other = name == anna ? renamed : anna;
        const auto& book = data->contacts.PhoneBook->items;
        const auto contact =
            std::find_if(book.begin(), book.end(), [&](const ContactPtr& c) { return c->name == name; });
        const bool otherGone =
            std::none_of(book.begin(), book.end(), [&](const ContactPtr& c) { return c->name == other; }) &&
            !data->pictures.ProfilePicturePathList->contains(other) &&
            !data->pictures.BigProfilePictureList->contains(other);
        // The comparison with end comes first, because the later terms dereference contact. The
        // flag on the contact and the picture's bytes are checked apart, as one could be stored
        // without the other.
        return contact != book.end() && otherGone && (*contact)->bigPicture == !bigPicture.isEmpty() &&
               storedPicture(*data->pictures.ProfilePicturePathList, name) == picture &&
               storedPicture(*data->pictures.BigProfilePictureList, name) == bigPicture;
    };
}

// Anna's line of the stored content, under a name and with pictures.
QString annaLine(const QString& name, const char* pictures)
{
    // Must read exactly like the line contentOf makes, for example: contact Anna 0171 3920011
    // picture big. contentChange replaces whole equal lines, so with any difference it would swap
    // nothing and a finished rename would be reported as lost content.
    return QStringLiteral("contact %1 %2 %3").arg(name, annaNumber, QString::fromLatin1(pictures));
}

// Gives the rule for what a finished edit makes of the old content: one line swapped, then the
// contacts put back in order, since a new name can sort elsewhere.
std::function<QStringList(QStringList)> contentChange(const QString& from, const QString& to)
{
    return [=](QStringList content) {
        std::replace(content.begin(), content.end(), from, to);
        // The contacts stand last, in name order.
        const auto contacts = std::stable_partition(content.begin(), content.end(), [](const QString& line) {
            return !line.startsWith(QLatin1String("contact "));
        });
        std::sort(contacts, content.end());
        return content;
    };
}

const std::vector<Drill>& drills()
{
    static const std::vector<Drill> all = {
        {"save",
         [](PhoneDriver&) {},
         [](PhoneDriver& phone) {
             phone.scene().main().set(&PhoneState::statusString, QStringLiteral("Drill"));
             // The text handed over has to stay the same as the one in successTips. If they
             // differed, successShown would stay false and the check for a false success would not
             // apply.
             phone.scene().mainMenu().SaveAndExit(QStringLiteral("Profil gespeichert!"));
         },
         {QStringLiteral("Profil gespeichert!")},
         [](PhoneDriver&, const Files& files) {
             const GameDataPtr data = profileIn(files, QStringLiteral("Default"));
             return data && data->main.statusString == QLatin1String("Drill");
         }},
        {"picture change",
         [](PhoneDriver&) {},
         [](PhoneDriver& phone) {
             const QString picked = phone.path(QStringLiteral("picked.png"));
             samples::writeFile(picked, pictureBytes());
             // The profile is saved only once the picture was accepted. A refusal shows a text
             // that is not in successTips, so such a pass claims no success.
             if (phone.scene().pictures().SetICProfilepicture(picked, QStringLiteral("UP")))
                 phone.scene().mainMenu().SaveAndExit(QStringLiteral("Profil gespeichert!"));
             else
                 phone.scene().tooltip().Show(Pictures::notSavedText, false);
         },
         {QStringLiteral("Profil gespeichert!")},
         [](PhoneDriver& phone, const Files& files) {
             const GameDataPtr data = profileIn(files, QStringLiteral("Default"));
             // filePath joins a relative stored path to the profile's folder and leaves an
             // absolute one as it is. The bytes are compared, so a stored name without its picture
             // is not enough.
             return data &&
                    samples::readFile(QDir(phone.path(QStringLiteral("Default")))
                                          .filePath(data->pictures.icProfilepicturePath)) == pictureBytes();
         }},
        {"profile copy",
         [](PhoneDriver&) {},
         [](PhoneDriver& phone) {
             ProfileSection& profiles = *phone.scene().mainMenu().profile();
             profiles.setKeepData(true);
             profiles.setNewProfileName(QStringLiteral("Kopie"));
             profiles.create();
         },
         {QStringLiteral("Kopie Profil erstellt!")},
         [](PhoneDriver&, const Files& files) {
             const GameDataPtr copy = profileIn(files, QStringLiteral("Kopie"));
             const GameDataPtr original = profileIn(files, QStringLiteral("Default"));
             return copy && original && contentOf(*copy) == contentOf(*original);
         }},
        {"conversion",
         [](PhoneDriver& phone) {
             // Lays out an old profile: one chat with a text, a single picture and a bundle of
             // two, whose messages name the files by path. The conversion belongs to the act,
             // where the restart meets this profile with the fault armed.
             const QString folder = phone.path(QStringLiteral("Default"));
             auto at = [&](const char* name) { return QDir(folder).filePath(QString::fromLatin1(name)); };
             samples::writeFile(at("pic_Anna_1"), pictureBytes(Qt::darkGreen));
             samples::writeFile(at("bundle_Anna_2_0"), pictureBytes(Qt::darkBlue));
             samples::writeFile(at("bundle_Anna_2_1"), pictureBytes(Qt::darkYellow));
             GameDataPtr data = GameData::make(samples::defaults());
             data->chats.ChatList->items = {
                 samples::chat(QStringLiteral("Anna"),
                               {legacy::text(QStringLiteral("Hallo")), legacy::picture(at("pic_Anna_1")),
                                legacy::bundle({at("bundle_Anna_2_0"), at("bundle_Anna_2_1")},
                                               QStringLiteral("UP,LEFT"))})};
             legacy::writeProfile(phone.dataDir(), QStringLiteral("Default"), *data);
             legacy::unconvert(phone.scene().preferences());
         },
         [](PhoneDriver& phone) { phone.restart(); },
         {},
         [](PhoneDriver& phone, const Files& files) {
             const GameDataPtr data = profileIn(files, QStringLiteral("Default"));
             if (!data || data->chats.ChatList->items.empty())
                 return false;
             const auto& history = data->chats.ChatList->items.front()->history;
             // The size is checked before history[1], the picture message, is read. That message
             // must have changed from a path to a picture name that still leads to the green
             // picture.
             return history.size() == 3 && legacy::isPictureName(history[1].msgPicture) &&
                    legacy::pictureOf(phone.path(QStringLiteral("Default")), history[1].msgPicture) ==
                        pictureBytes(Qt::darkGreen);
         }},
        {"rename on the phone",
         annaWith(true),
         editAnna(rename),
         {QStringLiteral("Kontakt gespeichert!")},
         storedAs(renamed, annaPicture, annaBigPicture),
         contentChange(annaLine(anna, "picture big"), annaLine(renamed, "picture big"))},
        {"rename with a new picture on the phone",
         annaWith(true),
         editAnna([](PhoneDriver& phone, int row) {
             pickNewPicture(phone, row);
             rename(phone, row);
         }),
         {QStringLiteral("Kontakt gespeichert!")},
         storedAs(renamed, pickedPicture, annaBigPicture),
         contentChange(annaLine(anna, "picture big"), annaLine(renamed, "picture big"))},
        {"new picture on the phone",
         annaWith(true),
         editAnna(pickNewPicture),
         {QStringLiteral("Kontakt gespeichert!")},
         storedAs(anna, pickedPicture, annaBigPicture)},
        {"full-screen picture added on the phone",
         annaWith(false),
         editAnna(tapBigPicture),
         {QStringLiteral("Großes Profilbild hinzugefügt!"), QStringLiteral("Kontakt gespeichert!")},
         storedAs(anna, annaPicture, pickedPicture),
         contentChange(annaLine(anna, "picture"), annaLine(anna, "picture big"))},
        {"full-screen picture removed on the phone",
         annaWith(true),
         editAnna(tapBigPicture),
         {QStringLiteral("Großes Profilbild gelöscht!"), QStringLiteral("Kontakt gespeichert!")},
         storedAs(anna, annaPicture, {}),
         contentChange(annaLine(anna, "picture big"), annaLine(anna, "picture"))},
    };
    return all;
}

struct Outcome {
    // Counted during the act; the clean pass's number decides how many failing passes follow.
    int operations = 0;
    QStringList faults;
};

// Each stored profile's picture files that are missing or unreadable, added to `faults`.
void badPicturesOf(const QString& dataDir, const QString& when, QStringList& faults)
{
    const Files files = filesOf(dataDir);
    for (const auto& [path, bytes] : files) {
        if (!path.endsWith(QLatin1String("/data.phone")))
            continue;
        // Paths are relative to the data folder, so Default/data.phone gives the id Default. The
        // test above matches the end of the path, which keeps out files whose names go on after
        // data.phone.
        const QString id = path.section(QLatin1Char('/'), 0, 0);
        const GameDataPtr data = profileIn(files, id);
        // A profile that does not read adds nothing here; runDrill reports that itself after the
        // restart.
        const QStringList bad = data ? badPictures(*data, QDir(dataDir).filePath(id)) : QStringList();
        if (!bad.isEmpty())
            faults << QStringLiteral("%1 %2 names pictures missing or unreadable: %3")
                          .arg(id, when, bad.join(QStringLiteral(", ")));
    }
}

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
    // Tips are noted as they appear, so one that is gone again by the end still counts.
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
        // Armed right before the act, so operation 1 is the first one of the change and not of the
        // preparation. The 500 ms that follow lie inside too, which takes in work the phone does a
        // little later.
        files::failOperation(failing);
        drill.act(phone);
        phone.advance(500);
        outcome.operations = files::operationsCounted();
        // Switched off before the checks, which have to read the real state and restart the phone
        // without a fault.
        files::failOperation(0);
    }
    // Whatever failed, the stored profiles have every picture they name, before and after a start.
    badPicturesOf(phone.dataDir(), QStringLiteral("after the failure"), outcome.faults);
    // all_of is true for an empty list, so the conversion, which has no success tips, needs the
    // first test to claim no success. Where two tips are listed, one alone is not enough: the
    // contact may be reported as saved while the picture was not.
    const bool successShown =
        !drill.successTips.isEmpty() && std::all_of(drill.successTips.begin(), drill.successTips.end(),
                                                    [&](const QString& tip) { return tips.contains(tip); });
    phone.restart();
    phone.advance(500);
    const Files after = filesOf(phone.dataDir());

    // Goes over the profiles from before the act, so one that vanished is noticed. A new one such
    // as Kopie is left to done and badPicturesOf.
    for (const auto& [path, bytes] : before) {
        if (!path.endsWith(QLatin1String("/data.phone")))
            continue;
        const QString id = path.section(QLatin1Char('/'), 0, 0);
        const GameDataPtr old = profileIn(before, id);
        const GameDataPtr now = profileIn(after, id);
        // Old and fully changed content are both accepted, whichever the fault left: for a rename
        // that is Anna or Anna Berg, and a mixture is lost content. Without a rule in changed, the
        // content must be the same as before.
        if (!now)
            outcome.faults << id + QStringLiteral(" no longer reads as a profile");
        else if (old && contentOf(*now) != contentOf(*old) &&
                 (!drill.changed || contentOf(*now) != drill.changed(contentOf(*old))))
            outcome.faults << id + QStringLiteral(" lost content");
    }
    badPicturesOf(phone.dataDir(), QStringLiteral("after a start"), outcome.faults);
    // A change that reached the disk without a success tip is no fault; the reverse is.
    if (successShown && !drill.done(phone, after))
        outcome.faults << QStringLiteral("success was shown, but the change is not on disk");
    // Asks for the change whether or not a tip appeared, which is the one place where the
    // conversion's done is used.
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
        // A drill must work without a fault before its failures say anything, and this pass
        // supplies the number of operations. With 12 of them the loop below makes 12 more passes,
        // each on a new phone.
        const Outcome clean = runDrill(drill, 0);
        ASSERT_TRUE(clean.faults.isEmpty()) << drill.name << ": " << clean.faults.join("; ").toStdString();
        // With no operation counted the loop would not run, and the drill would pass without
        // having tried a failure.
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
