/*
 * Works through the popups of the Contacts section by touch and compares what the operator reads
 * with what the phone book, the call list and the picture store then hold. A test opens the
 * section on a fresh PhoneDriver, fills in a popup and confirms it; the outcome is read from the
 * message on screen, the number of open popups and the data itself. Two tests put a limit on file
 * sizes around the confirming tap, so that the profile cannot be written while the change in
 * memory stays. The last test calls a popup's setters directly, without opening the menu.
 */
#include "tests/Menu/MenuTouches.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Menu/MainMenu.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/templates/NewLastCallsPopup.h"
#include "platform/Log.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>

using namespace testing_support;
using namespace menu_touches;

namespace {
// Counts the entries that have a number. The list also holds letter headers, so its plain size
// would be too high; null entries are passed over, and so would be a contact stored without a
// number.
int contactsIn(const ContactBook& book)
{
    int n = 0;
    for (const ContactPtr& c : book.PhoneBook->items)
        n += c && !c->number.isEmpty();
    return n;
}

// Taps the row's input field for the focus and types into it. Text already there is not cleared,
// so a caller that wants a fresh value has to empty the field first.
void typeInto(PhoneDriver& phone, const char* row, const QString& text)
{
    ASSERT_TRUE(phone.tap(child(reach(phone, QString::fromLatin1(row)), "inputField")));
    typeText(phone, text);
}
} // namespace

// Takes one popup through its refusals, no name and a picture before the name, then through a
// complete contact, and opens it again for names that are taken. The early steps rely on the popup
// staying open after a refusal.
TEST(ContactSection, ANewContactNeedsAFreeNameAndKeepsTheCallersNumber)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_contacts");
    MAIN& main = phone.scene().main();
    ContactBook& book = phone.scene().contactBook();
    // Noted before the popup opens, to show further down that drawing a random number for the
    // contact leaves the caller's number alone.
    const QString callerNumber = main.incomingCallNumber;
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_newContact"))));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ERSTELLEN"))));
    EXPECT_NE(phone.findText(QStringLiteral("Bitte Namen angeben!")), nullptr);
    // A picture needs a name first.
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("button_picture"))));
    EXPECT_EQ(phone.gallery().opened, 0);

    typeInto(phone, "menu_inputField_newName", QStringLiteral("Mara"));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("Random"))));
    // The number is drawn at random, so the test reads it back from the field and later expects
    // the same one in the stored contact.
    const QString drawn =
        phone.find(QStringLiteral("menu_inputField_newNumber"))->property("text").toString();
    EXPECT_TRUE(phone.scene().nameList().NumberHandy.contains(drawn));
    EXPECT_EQ(main.incomingCallNumber, callerNumber) << "only the Call section's button changes the caller";

    // A photo, stored as the popup shows it.
    const QString file = phone.path(QStringLiteral("gallery/mara.jpg"));
    QDir().mkpath(phone.path(QStringLiteral("gallery")));
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    ASSERT_TRUE(image.save(file));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("button_picture"))));
    phone.gallery().pick(file);
    phone.advance(300);
    // The popup now offers to delete the picture, which shows that the picked one has arrived
    // before the contact is created.
    EXPECT_NE(phone.findText(QStringLiteral("Löschen")), nullptr);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ERSTELLEN"))));
    phone.advance(300);
    EXPECT_NE(phone.findText(QStringLiteral("Kontatk erstellt!")), nullptr);
    EXPECT_EQ(phone.scene().mainMenu().popups()->count(), 0);
    ASSERT_NE(book.find(QStringLiteral("Mara")), nullptr);
    EXPECT_EQ(book.find(QStringLiteral("Mara"))->number, drawn);
    EXPECT_FALSE(phone.scene().pictures().LoadContactPicture(QStringLiteral("Mara")).isNull());
    // The picture is filed under the contact's name. The optional has to be checked before the two
    // uses of its value below.
    const std::optional<QString> stored = phone.scene().pictures().GetPicturePath(QStringLiteral("Mara"));
    ASSERT_TRUE(stored);
    QFile picture(*stored);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    // The gallery file was a JPEG, so a PNG signature proves that the picture was encoded anew and
    // not just copied. Six of the eight bytes read are compared; the \x89 escape ends at the P,
    // which is no hex digit.
    EXPECT_TRUE(picture.read(8).startsWith("\x89PNG\r\n")) << "a PNG file";
    EXPECT_EQ(QImage(*stored).size(), QSize(40, 40));

    // "M" is the letter header of Mara now; "Q" would become one: both are taken.
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_newContact"))));
    // The popup is opened once and has to survive both names. The refusal must be the one for a
    // taken name, not the one for a failed save.
    for (const char* name : {"M", "Q"}) {
        QQuickItem* field = child(phone.find(QStringLiteral("menu_inputField_newName")), "inputField");
        // Emptied by hand because typing adds to what is there: the second round would otherwise
        // ask for "MQ".
        field->setProperty("text", QString());
        typeInto(phone, "menu_inputField_newName", QString::fromLatin1(name));
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ERSTELLEN"))));
        EXPECT_NE(phone.findText(QStringLiteral("Kontakt bereits vorhanden!")), nullptr) << name;
        EXPECT_EQ(phone.findText(QStringLiteral("Speichern fehlgeschlagen!")), nullptr) << name;
        EXPECT_EQ(phone.scene().mainMenu().popups()->count(), 1) << name;
        // Leaves the message time to go before the next name is tried, so that the check for "Q"
        // is not met by the text shown for "M".
        phone.advance(4000);
    }
    EXPECT_EQ(book.find(QStringLiteral("Q")), nullptr);
}

// The contact stays in memory when the profile cannot be stored, so the rest is done as after a
// good save: its picture is stored and logged, the list is built anew and the popup closes.
TEST(ContactSection, ANewContactWhoseSaveFailsIsFinishedAndReported)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_contacts");
    ContactBook& book = phone.scene().contactBook();
    QStringList log;
    // Connected before the popup opens, so that the line logged while the contact is being created
    // is among those searched below.
    QObject::connect(&phone.log(), &Log::logged,
                     [&](LogType, const QString& text, const QString&) { log << text; });
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_newContact"))));
    typeInto(phone, "menu_inputField_newName", QStringLiteral("Mara"));
    const QString file = phone.path(QStringLiteral("gallery/mara.png"));
    QDir().mkpath(phone.path(QStringLiteral("gallery")));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    ASSERT_TRUE(image.save(file));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("button_picture"))));
    phone.gallery().pick(file);
    phone.advance(300);
    {
        // Room for the small picture, none for the profile.
        FileSizeLimit full(QFileInfo(file).size() + 16);
        // The warning is announced before the tap that causes it. The save runs within that tap,
        // so the limit can end with this block and the time that follows passes without it.
        phone.expectWarning(QStringLiteral("save"));
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ERSTELLEN"))));
    }
    phone.advance(300);
    EXPECT_NE(phone.findText(QStringLiteral("Speichern fehlgeschlagen!")), nullptr);
    EXPECT_EQ(phone.findText(QStringLiteral("Kontatk erstellt!")), nullptr);
    EXPECT_EQ(phone.scene().mainMenu().popups()->count(), 0);
    ASSERT_NE(book.find(QStringLiteral("Mara")), nullptr);
    EXPECT_TRUE(phone.scene().pictures().KeyExists(QStringLiteral("Mara")));
    // Matched by its beginning, as the orientation at the end of the line is not what this test is
    // about. On failure the whole log is printed.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("Image Saved with: Mara\nsprite: preview\nOrientation: "));
    })) << log.join(QLatin1Char('|')).toStdString();
    // Reads the model behind the visible list and not the book's own items, which shows that the
    // list was rebuilt. The scan covers all rows, so the test does not depend on where the letter
    // headers put the contact.
    const ContactListModel& rows = *book.rows();
    bool listed = false;
    for (int i = 0; i < rows.rowCount(); ++i)
        listed |= rows.data(rows.index(i), ContactListModel::NameRole).toString() == QStringLiteral("Mara");
    EXPECT_TRUE(listed);
}

// A number field is free text, as "Privat" or "Mailbox" needs: no keypad of digits alone.
TEST(ContactSection, EveryNumberFieldTakesLetters)
{
    // A null popup means that the field stands in the section itself and there is nothing to open
    // first.
    const struct {
        const char* section;
        const char* popup;
        const char* field;
    } fields[] = {{"main_btn_call", nullptr, "menu_if_number"},
                  {"main_btn_contacts", "menu_mainButton_newContact", "menu_inputField_newNumber"},
                  {"main_btn_contacts", "menu_mainButton_newCalls", "menu_inputField_number"}};
    // Each of these hints asks the on-screen keyboard for a reduced layout. The result of the mask
    // must be 0, so none of the three may be set, while other hints are free to be.
    const int numbersOnly = Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly | Qt::ImhDialableCharactersOnly;
    for (const auto& f : fields) {
        // A new phone for each field, so that no popup or typed text is carried over from the one
        // before.
        PhoneDriver phone;
        openSection(phone, f.section);
        if (f.popup) {
            ASSERT_TRUE(phone.tap(phone.find(QString::fromLatin1(f.popup))));
        }
        QQuickItem* input = child(reach(phone, QString::fromLatin1(f.field)), "inputField");
        ASSERT_TRUE(phone.tap(input));
        typeText(phone, QStringLiteral("Mailbox 2"));
        EXPECT_EQ(input->property("text").toString(), QStringLiteral("Mailbox 2")) << f.field;
        EXPECT_EQ(input->property("inputMethodHints").toInt() & numbersOnly, 0) << f.field;
    }
}

// Adds a chosen number of contacts, then asks for their deletion twice: No must leave all seven,
// and Yes must remove them.
TEST(ContactSection, FillsAndEmptiesThePhoneBookAfterAsking)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_contacts");
    ContactBook& book = phone.scene().contactBook();
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_newContacts"))));
    // 0.62 is a place on the slider, not a number of contacts. The label checked next ties it to
    // 7, the number that the message and the book must then agree on.
    slide(phone, "menu_slider_contacts", 0.62);
    EXPECT_NE(phone.findText(QStringLiteral("Anzahl neuer Kontakte: 7")), nullptr);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_toggle_pictures"))));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("HINZUFÜGEN"))));
    phone.advance(300);
    EXPECT_NE(phone.findText(QStringLiteral("7 Kontakte hinzugefügt!")), nullptr);
    EXPECT_EQ(contactsIn(book), 7);

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_delContacts"))));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("NEIN"))));
    EXPECT_EQ(contactsIn(book), 7);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_delContacts"))));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("JA"))));
    phone.advance(300);
    EXPECT_EQ(contactsIn(book), 0);
    EXPECT_NE(phone.findText(QStringLiteral("Telefonbuch gelöscht!")), nullptr);
}

TEST(ContactSection, FilledContactsThatCannotBeStoredAreKeptAndReported)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_contacts");
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_newContacts"))));
    {
        // Sixteen bytes are too few for any profile, so the save within the tap fails.
        FileSizeLimit full(16);
        phone.expectWarning(QStringLiteral("save"));
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("HINZUFÜGEN"))));
    }
    phone.advance(300);
    EXPECT_NE(phone.findText(QStringLiteral("Speichern fehlgeschlagen!")), nullptr);
    // The slider was not moved, so the popup adds its preset 2 contacts. They stay in the book
    // although the message of success must not appear.
    EXPECT_EQ(phone.findText(QStringLiteral("2 Kontakte hinzugefügt!")), nullptr);
    EXPECT_EQ(contactsIn(phone.scene().contactBook()), 2);
    EXPECT_EQ(phone.scene().mainMenu().popups()->count(), 0);
}

// Makes one call for a named contact, then seven for random callers, then empties the list. Both
// forms of the popup first refuse an incomplete entry and stay open.
TEST(ContactSection, TheCallListPopupMakesTheChosenCalls)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_contacts");
    LastCalls& calls = phone.scene().lastCalls();
    // Sizes are compared with this start value, so the test does not depend on how many calls a
    // new phone already lists.
    const size_t before = calls.LastCallList()->items.size();
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_newCalls"))));
    auto* popup = qobject_cast<NewLastCallsPopup*>(phone.scene().mainMenu().popups()->top());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ERSTELLEN"))));
    EXPECT_NE(phone.findText(QStringLiteral("Namen angeben!")), nullptr);
    typeInto(phone, "menu_inputField_name", QStringLiteral("Oma"));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ERSTELLEN"))));
    phone.advance(300);
    EXPECT_NE(phone.findText(QStringLiteral("1 Anrufe erstellt")), nullptr);
    // Has to hold before back() is used below, which needs a list that is not empty. The state and
    // day that follow are the popup's presets, as neither was touched.
    ASSERT_EQ(calls.LastCallList()->items.size(), before + 1);
    EXPECT_EQ(calls.LastCallList()->items.back()->name, QStringLiteral("Oma"));
    EXPECT_EQ(calls.LastCallList()->items.back()->callState, QStringLiteral("Eingehend"));
    EXPECT_EQ(calls.LastCallList()->items.back()->daysAgo, 0);

    // Random callers of both kinds: exactly the chosen number, an odd one too.
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_newCalls"))));
    // Fetched again because the first popup was closed after its calls were made.
    popup = qobject_cast<NewLastCallsPopup*>(phone.scene().mainMenu().popups()->top());
    popup->setAmount(7);
    reach(phone, QStringLiteral("menu_button_switch"));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("Mehrere Kontakte"))));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ERSTELLEN"))));
    // Several callers need at least one kind, known or unknown, and both toggles start switched
    // off.
    EXPECT_NE(phone.findText(QStringLiteral("Art angeben!")), nullptr);
    ASSERT_TRUE(phone.tap(reach(phone, QStringLiteral("menu_toggle_multiple_unknown"))));
    ASSERT_TRUE(phone.tap(reach(phone, QStringLiteral("menu_toggle_multiple_known"))));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ERSTELLEN"))));
    phone.advance(300);
    EXPECT_NE(phone.findText(QStringLiteral("7 Anrufe erstellt")), nullptr);
    // The one call for "Oma" plus these seven. Halving an odd amount between the two kinds would
    // show up here as 6 or 8 new calls.
    EXPECT_EQ(calls.LastCallList()->items.size(), before + 8);

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_delCalls"))));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("JA"))));
    EXPECT_TRUE(calls.LastCallList()->items.empty());
    EXPECT_NE(phone.findText(QStringLiteral("Anrufliste gelöscht!")), nullptr);
}

// Choosing random for the day or the kind must outlast a change of the amount, and must end once a
// value of its own is set. The order of the calls is therefore what is tested.
TEST(NewLastCallsPopup, ARandomDayOrKindHoldsUntilItsOwnSliderMoves)
{
    // The popup works on this phone's call list and tooltip, so the phone is declared first and
    // destroyed last.
    PhoneDriver phone;
    NewLastCallsPopup popup({phone.scene().lastCalls(), phone.scene().tooltip(), {}, {}});
    popup.randomDays();
    popup.setAmount(5);
    EXPECT_EQ(popup.sliderDaysValue(), NewLastCallsPopup::randomDay);
    EXPECT_EQ(popup.dayLabel(), QStringLiteral("Anruftag: Random"));
    popup.setDay(3);
    EXPECT_EQ(popup.sliderDaysValue(), 3);
    EXPECT_EQ(popup.dayLabel(), QStringLiteral("Anruftag: vor 3 Tagen"));
    popup.randomType();
    // The fraction is dropped, not rounded: 2.9 gives 2, where rounding would give 3.
    popup.setAmount(2.9);
    EXPECT_EQ(popup.amount(), 2);
    EXPECT_EQ(popup.sliderTypeValue(), QStringLiteral("Random"));
    EXPECT_EQ(popup.typeLabel(), QStringLiteral("Art: Random"));
    popup.setType(2);
    EXPECT_EQ(popup.sliderTypeValue(), QStringLiteral("Eingehend Unbeantwortet"));
}
