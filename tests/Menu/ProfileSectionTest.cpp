/*
 * Makes, loads and deletes profiles through the menu's profile section, and checks the outcome in
 * the message on screen, the store's selected id, the folders on disk and the loaded settings.
 * createProfile goes through the whole create panel and leaves the verdict to its caller, so it
 * serves accepted and refused names alike. It needs the section to be open. A refused name leaves
 * the panel up, and the tests close it with ABBRECHEN before they go on. Where it matters which
 * data is loaded, a status text is set first and read back after the switch or restart.
 */
#include "tests/Menu/MenuTouches.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Menu/MainMenu.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "platform/Preferences.h"
#include "tests/support/FileSizeLimit.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace menu_touches;

namespace {
// Returns after the tap on save without looking at the result. The name is typed as it is given,
// blanks included.
void createProfile(PhoneDriver& phone, const QString& name, bool keepData)
{
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_newProfile"))));
    phone.advance(300);
    QQuickItem* field = child(phone.find(QStringLiteral("menu_inputField_newProfileName")), "inputField");
    ASSERT_TRUE(phone.tap(field));
    typeText(phone, name);
    const bool keeping = child(phone.find(QStringLiteral("menu_toggle_keepData")), "menu_toggle")
                             ->property("checked")
                             .toBool();
    // A tap flips the toggle, whatever its state, so it is tapped only when it does not stand as
    // wanted.
    if (keeping != keepData) {
        ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_toggle_keepData"))));
    }
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
    phone.advance(300);
}
} // namespace

TEST(ProfileSection, WithOnlyTheDefaultProfileNothingCanBeLoadedOrDeleted)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_profiles");
    EXPECT_NE(phone.findText(QStringLiteral("Aktuelles Profil: Default")), nullptr);
    // Loading is shown but disabled, while the button for deleting is not there at all.
    EXPECT_FALSE(phone.find(QStringLiteral("menu_mainButton_loadProfile"))->isEnabled());
    EXPECT_EQ(phone.find(QStringLiteral("menu_mainButton_deleteProfile")), nullptr);
}

TEST(ProfileSection, CreatesAProfileWithTheDataOrFromDefaults)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    openSection(phone, "main_btn_profiles");
    // Only set in memory, not stored by the test: a create that keeps the data has to carry over
    // even this.
    main.set(&MainFields::statusString, QStringLiteral("Funkwerk"));
    createProfile(phone, QStringLiteral("Dreh"), true);
    EXPECT_NE(phone.findText(QStringLiteral("Dreh Profil erstellt!")), nullptr);
    EXPECT_NE(phone.findText(QStringLiteral("Aktuelles Profil: Dreh")), nullptr);
    EXPECT_NE(phone.find(QStringLiteral("menu_mainButton_deleteProfile")), nullptr);
    EXPECT_EQ(main.statusString, QStringLiteral("Funkwerk"));
    EXPECT_TRUE(main.MainMenuCanvas) << "creating stays in the menu";

    createProfile(phone, QStringLiteral("Leer"), false);
    EXPECT_NE(phone.findText(QStringLiteral("Aktuelles Profil: Leer")), nullptr);
    // Without the data the new profile starts from the defaults, and the status set above is gone.
    EXPECT_EQ(main.statusString, QString());

    // A name taken, or not one folder name, is refused and the panel stays.
    for (const auto& [name, message] :
         {std::pair{"dreh", "Profil existiert bereits!"}, std::pair{"../x", "Ungültiger Profilname!"}}) {
        // "dreh" differs from the "Dreh" made above only in its case and still counts as taken.
        // "../x" holds a separator and would lead out of the data folder.
        createProfile(phone, QString::fromLatin1(name), true);
        EXPECT_NE(phone.findText(QString::fromUtf8(message)), nullptr) << name;
        EXPECT_NE(phone.find(QStringLiteral("menu_inputField_newProfileName")), nullptr) << name;
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ABBRECHEN"))));
        phone.advance(300);
    }
    // The refused names have left the selection on the last profile made.
    EXPECT_EQ(phone.scene().store().selectedProfileID(), QStringLiteral("Leer"));
}

// The field shows the very name a create takes: empty after a create and after a close, so that
// what is typed next is the whole name.
TEST(ProfileSection, TheNameFieldStartsEmptyAfterACreateAndAClose)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_profiles");
    // Looked up at each use and not held, as the panel is closed and opened again in between.
    auto nameField = [&] {
        return child(phone.find(QStringLiteral("menu_inputField_newProfileName")), "inputField");
    };
    auto typeName = [&](const char* name) {
        ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_newProfile"))));
        phone.advance(300);
        ASSERT_TRUE(phone.tap(nameField()));
        typeText(phone, QString::fromLatin1(name));
    };
    typeName("Kopie");
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
    phone.advance(300);
    ASSERT_NE(phone.findText(QStringLiteral("Kopie Profil erstellt!")), nullptr);

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_newProfile"))));
    phone.advance(300);
    // Read before anything is typed: a leftover "Kopie" would show here.
    EXPECT_EQ(nameField()->property("text").toString(), QString());
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
    // The create has to see the same empty name as the field shows, and not the one used before.
    EXPECT_NE(phone.findText(QStringLiteral("Bitte Profilnamen eingeben!")), nullptr);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ABBRECHEN"))));
    phone.advance(300);

    // Typed but never created: this panel is closed with the name still in it.
    typeName("Halb");
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ABBRECHEN"))));
    phone.advance(300);
    typeName("Neu");
    // Had the close kept the text, the field would now read "HalbNeu".
    EXPECT_EQ(nameField()->property("text").toString(), QStringLiteral("Neu"));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
    phone.advance(300);
    EXPECT_NE(phone.findText(QStringLiteral("Neu Profil erstellt!")), nullptr);
    EXPECT_EQ(phone.scene().store().selectedProfileID(), QStringLiteral("Neu"));
}

// The kept contacts' rows show the copies in the new profile's folder, not the old files.
TEST(ProfileSection, ANewProfileWithTheDataShowsItsOwnContactPictures)
{
    PhoneDriver phone;
    ContactBook& book = phone.scene().contactBook();
    const QString file = phone.path(QStringLiteral("anna.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::cyan);
    ASSERT_TRUE(image.save(file));
    ASSERT_TRUE(book.AddContact(QStringLiteral("Anna"), QStringLiteral("0171 1"), false));
    ASSERT_TRUE(phone.scene().pictures().ReplaceProfilePicture(QStringLiteral("Anna"), file, 0));
    // The contact and the picture are stored before the new profile is made, so there is a saved
    // original to copy from.
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    openSection(phone, "main_btn_profiles");
    createProfile(phone, QStringLiteral("Dreh"), true);
    ASSERT_NE(phone.findText(QStringLiteral("Dreh Profil erstellt!")), nullptr);

    const QString folder = phone.scene().store().profileFolder(QStringLiteral("Dreh"));
    // The path has to lie in the folder of the new profile; one that still pointed into Default
    // would show the old file.
    EXPECT_TRUE(
        phone.scene().pictures().ProfilePicturePathList->value(QStringLiteral("Anna")).startsWith(folder));
    const ContactListModel& rows = *book.rows();
    int shown = 0;
    for (int i = 0; i < rows.rowCount(); ++i) {
        // The row is found by its name, so the test does not depend on where in the list it
        // stands.
        if (rows.data(rows.index(i), ContactListModel::NameRole).toString() != QStringLiteral("Anna"))
            continue;
        const auto picture = rows.data(rows.index(i), ContactListModel::PictureRole).value<ShownPicture>();
        // The row has to show what loading Anna's picture gives now, under the new profile; a row
        // left from before the switch would differ.
        EXPECT_EQ(picture, phone.scene().pictures().LoadContactPicture(QStringLiteral("Anna")));
        ++shown;
    }
    // Without this count the test would pass even if no row for Anna were there and nothing had
    // been compared.
    EXPECT_EQ(shown, 1);
}

TEST(ProfileSection, ANewProfileIsNotMadeWhenTheCurrentOneCannotBeSaved)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_profiles");
    {
        // The limit holds only inside this block, so that just the create runs into it and the
        // checks below work with normal files again.
        FileSizeLimit full(16);
        // Announced before the create, which is what sets the warning off.
        phone.expectWarning(QStringLiteral("save"));
        createProfile(phone, QStringLiteral("Neu"), true);
    }
    EXPECT_NE(phone.findText(QStringLiteral("Speichern fehlgeschlagen!")), nullptr);
    EXPECT_EQ(phone.scene().store().selectedProfileID(), QStringLiteral("Default"));
    // The current profile is saved first, and when that fails the create ends before a folder for
    // the new one is made.
    EXPECT_FALSE(QDir(phone.path(QStringLiteral("Neu"))).exists());
}

TEST(ProfileSection, LoadsAnotherProfileAndLeaves)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    openSection(phone, "main_btn_profiles");
    createProfile(phone, QStringLiteral("Zweit"), false);
    // Belongs to "Zweit", the selected profile since the create, and is never stored.
    main.set(&MainFields::statusString, QStringLiteral("nur im Speicher"));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_loadProfile"))));
    phone.advance(300);
    QAbstractItemModelTester tester(phone.scene().mainMenu().profile()->profiles());
    // The list offers only profiles to change to: "Zweit", being the current one, is not in it.
    EXPECT_EQ(phone.scene().mainMenu().profile()->profiles()->ids(), QStringList{QStringLiteral("Default")});
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("Default"))));
    phone.advance(300);
    EXPECT_NE(phone.findText(QStringLiteral("Profil geladen: Default")), nullptr);
    // Loading leaves the menu, whereas creating stays in it.
    EXPECT_FALSE(main.MainMenuCanvas);
    EXPECT_EQ(phone.scene().store().selectedProfileID(), QStringLiteral("Default"));
    EXPECT_EQ(main.statusString, QString()) << "the unsaved change of the other profile is dropped";
    // The choice is written to the preferences as well, which is where the next start takes the id
    // from.
    EXPECT_EQ(phone.scene().preferences().string(QStringLiteral("LastProfileID")), QStringLiteral("Default"));
}

TEST(ProfileSection, DeletesTheCurrentProfileAfterAsking)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_profiles");
    createProfile(phone, QStringLiteral("Weg"), true);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_deleteProfile"))));
    EXPECT_NE(phone.findText(QStringLiteral("Weg löschen?")), nullptr);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("NEIN"))));
    // Checked on disk after the No, since the question alone must not remove anything.
    EXPECT_TRUE(QDir(phone.path(QStringLiteral("Weg"))).exists());
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_deleteProfile"))));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("JA"))));
    phone.advance(300);
    // The blank before the line break is part of the message, so the text has to match with it.
    EXPECT_NE(phone.findText(QStringLiteral("Profil gelöscht: Weg \nAktives Profil: Default")), nullptr);
    EXPECT_FALSE(QDir(phone.path(QStringLiteral("Weg"))).exists());
    // With the current profile gone, the selection falls back to Default.
    EXPECT_EQ(phone.scene().store().selectedProfileID(), QStringLiteral("Default"));
    EXPECT_FALSE(phone.scene().main().MainMenuCanvas);
    EXPECT_EQ(phone.scene().mainMenu().popups()->count(), 0);
}

// The name is a folder name: blanks at its ends are dropped before it is checked, so the
// profile is found again by the id the preferences keep, after a restart and after the
// reload of a new frame rate, with what was prepared in it.
TEST(ProfileSection, ANameLosesTheBlanksAtItsEndsAndTheProfileStaysSelected)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_profiles");
    // Refused as an empty name, and as the name of a profile that is there.
    for (const auto& [name, message] : {std::pair{" ", "Bitte Profilnamen eingeben!"},
                                        std::pair{"Default ", "Profil existiert bereits!"}}) {
        // Without its blanks " " is empty and "Default " is "Default", so the two are turned down
        // for different reasons.
        createProfile(phone, QString::fromLatin1(name), true);
        EXPECT_NE(phone.findText(QString::fromUtf8(message)), nullptr) << '"' << name << '"';
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ABBRECHEN"))));
        phone.advance(300);
    }
    EXPECT_EQ(phone.scene().store().selectedProfileID(), QStringLiteral("Default"));

    const struct {
        const char* typed;
        const char* id;
    } cases[] = {{"Dreh ", "Dreh"}, {"  Nacht ", "Nacht"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString id = QString::fromLatin1(c.id);
        // The first round finds the section open already. openSection begins with the button on
        // the home screen, so it is called only when the menu is closed.
        if (!phone.scene().main().MainMenuCanvas)
            openSection(phone, "main_btn_profiles");
        createProfile(phone, QString::fromLatin1(c.typed), false);
        EXPECT_NE(phone.findText(id + QStringLiteral(" Profil erstellt!")), nullptr);
        EXPECT_EQ(phone.scene().store().selectedProfileID(), id);
        // The data file lies in a folder named by the id, without the blanks that were typed.
        EXPECT_TRUE(QFileInfo::exists(phone.path(id + QStringLiteral("/data.phone"))));
        // The text holds the id, "Netz Dreh" or "Netz Nacht", so a value read from the wrong
        // profile would be noticed.
        phone.scene().main().set(&MainFields::statusString, QStringLiteral("Netz ") + id);
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ZURÜCK"))));
        phone.advance(300);
        // Leaving by this button stores the profile; the restart below depends on it, as the
        // status is only in memory until then.
        ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_save"))));
        phone.advance(300);

        phone.restart();
        // phone.scene() is asked again after the restart instead of keeping a reference from
        // before it.
        EXPECT_EQ(phone.scene().store().selectedProfileID(), id);
        EXPECT_EQ(phone.scene().main().statusString, QStringLiteral("Netz ") + id);

        openSection(phone, "main_btn_design");
        // Only scrolls the row into view; the tap goes to the caption "120 Hz" next.
        reach(phone, QStringLiteral("menu_button_framerate"));
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("120 Hz"))));
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("JA"))));
        phone.advance(300);
        EXPECT_EQ(phone.scene().main().framerate, 120);
        // The new frame rate brings a reload, which has to find the same profile by its id, with
        // the status stored in it.
        EXPECT_EQ(phone.scene().store().selectedProfileID(), id);
        EXPECT_EQ(phone.scene().main().statusString, QStringLiteral("Netz ") + id);
    }
    // The two patterns match folder names that end or begin with a blank. None may exist, not even
    // one left over from a refused name.
    EXPECT_EQ(QDir(phone.dataDir()).entryList({QStringLiteral("* "), QStringLiteral(" *")}, QDir::Dirs),
              QStringList());
}
