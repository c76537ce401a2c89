/*
 * Drives the settings menu through a PhoneDriver and checks how it opens, switches panels, is
 * left, copes with a failed save and is covered by popups. The tests act by touch, by key or by
 * calling MainMenu and MAIN directly, then read the outcome from MAIN's fields, the panel states
 * and what find and findText see on the screen. A null from those two stands for an element that
 * is hidden or covered. After a touch, advance gives the screen time to settle before the result
 * is read.
 */
#include "tests/Menu/MenuTouches.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/PreMessages.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Menu/MainMenu.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Shell/LockScreen.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/STBar.h"
#include "tests/support/FileSizeLimit.h"

#include <functional>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace menu_touches;

namespace {
// The loop runs up to and including startingMsg, so that index is the last entry of the history: 2
// gives three messages, 0 to 2. Different values per chat let a test tell by the cursor alone
// which chat is active.
ChatHistoryPtr chatNamed(const char* name, int startingMsg)
{
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = QString::fromLatin1(name);
    for (int i = 0; i <= startingMsg; ++i) {
        ChatMessage m;
        m.state = QStringLiteral("in");
        m.style = QStringLiteral("text");
        m.message = QStringLiteral("Hallo");
        chat->history.push_back(m);
    }
    chat->startingMsg = startingMsg;
    return chat;
}
} // namespace

TEST(MenuFrame, OpensFromTheSettingsIconWithTheKeysOffAndLeavesForTheHomeScreen)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    openMenu(phone);
    EXPECT_TRUE(main.MainMenuCanvas);
    EXPECT_TRUE(main.isWriting);
    EXPECT_FALSE(phone.scene().statusBar().isVisible());
    EXPECT_NE(phone.findText(QStringLiteral("Einstellungen")), nullptr);
    for (const char* caption :
         {"Anrufe", "Status", "Design", "Kontakte", "Chat", "SPEICHERN", "INFO", "PROFILE"})
        EXPECT_NE(phone.findText(QString::fromUtf8(caption)), nullptr) << caption;
    // The menu covers the home screen: its icons take no touch.
    EXPECT_EQ(phone.find(QStringLiteral("ABChat")), nullptr);
    // The same key is tapped again at the end of the test, where it does lock the phone. Without
    // that second tap, a key that does nothing at all would pass here too.
    phone.tapKey(Qt::Key_L);
    EXPECT_FALSE(phone.scene().lockScreen().isOn()) << "the operator's keys are off in the menu";

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_save"))));
    phone.advance(300);
    EXPECT_FALSE(main.MainMenuCanvas);
    EXPECT_FALSE(main.isWriting);
    EXPECT_TRUE(phone.scene().statusBar().isVisible());
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("HomeScreen"));
    EXPECT_NE(phone.findText(QStringLiteral("Profil gespeichert!")), nullptr);
    phone.tapKey(Qt::Key_L);
    EXPECT_TRUE(phone.scene().lockScreen().isOn()) << "the keys work again";
}

TEST(MenuFrame, SwitchesPanelsByName)
{
    PhoneDriver phone;
    MainMenu& menu = phone.scene().mainMenu();
    // The name given to ShowMenu is not the panel's own: ContactMenu shows ContactPanel and hides
    // mainPanel in the same call. openMenu is not needed for this, as the panel states are
    // switched and read by name.
    menu.ShowMenu(QStringLiteral("ContactMenu"), true);
    EXPECT_TRUE(menu.panelShown(QStringLiteral("ContactPanel")));
    EXPECT_FALSE(menu.panelShown(QStringLiteral("mainPanel")));
    // The main panel leaves the contact and chat sections as they are.
    menu.ShowMenu(QStringLiteral("MainMenu"), true);
    EXPECT_TRUE(menu.panelShown(QStringLiteral("ContactPanel")));
    EXPECT_TRUE(menu.panelShown(QStringLiteral("mainPanel")));
    menu.ShowMenu(QStringLiteral("ContactMenu"), false);
    EXPECT_FALSE(menu.panelShown(QStringLiteral("ContactPanel")));

    // ProfileMenuLoad acts on ProfilePanel the other way round: true hides the panel that
    // ProfileMenu has just shown, and false brings it back.
    menu.ShowMenu(QStringLiteral("ProfileMenu"), true);
    menu.ShowMenu(QStringLiteral("ProfileMenuLoad"), true);
    EXPECT_FALSE(menu.panelShown(QStringLiteral("ProfilePanel")));
    menu.ShowMenu(QStringLiteral("ProfileMenuLoad"), false);
    EXPECT_TRUE(menu.panelShown(QStringLiteral("ProfilePanel")));

    // The whole map is compared, so a change to any panel would show. The name callmenu must
    // switch nothing.
    const QVariantMap before = menu.panels();
    menu.ShowMenu(QStringLiteral("callmenu"), true);
    EXPECT_EQ(menu.panels(), before);
}

TEST(MenuFrame, EachSectionOpensAndItsBackButtonReturnsToTheMainPanel)
{
    PhoneDriver phone;
    openMenu(phone);
    // main_btn_save has no row, because it leaves the menu instead of opening a section. All rows
    // run on one phone, and each needs the main panel that the row before it returned to.
    struct Case {
        const char* button;
        const char* title;
    } cases[] = {{"main_btn_call", "Anrufe"},
                 {"main_btn_status", "Telefon Status"},
                 {"main_btn_design", "Telefon Design"},
                 {"main_btn_contacts", "Kontakte"},
                 {"main_btn_chat", "Chat"},
                 {"main_btn_info", "App Info"},
                 {"main_btn_profiles", "Profile"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(phone.tap(phone.find(QString::fromLatin1(c.button)))) << c.button;
        phone.advance(300);
        EXPECT_NE(phone.findText(QString::fromUtf8(c.title)), nullptr) << c.title;
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ZURÜCK")))) << c.title;
        phone.advance(300);
        EXPECT_NE(phone.findText(QStringLiteral("Einstellungen")), nullptr) << c.title;
    }
}

// An active chat that is in the list stays: Ben keeps his cursor of 4. An empty name, or one not
// in the list such as Gone, gives way to the first chat, Anna, with her cursor of 2. With no chats
// the name stays empty and the cursor is 0.
TEST(MenuFrame, LeavingSettlesTheActiveChat)
{
    struct Case {
        const char* activeChat;
        bool withChats;
        const char* expected;
        int cursor;
    } cases[] = {
        {"", true, "Anna", 2}, {"Ben", true, "Ben", 4}, {"Gone", true, "Anna", 2}, {"", false, "", 0}};
    for (const Case& c : cases) {
        PhoneDriver phone;
        openMenu(phone);
        MAIN& main = phone.scene().main();
        // Must be a reference: the assignment below has to replace the phone's own list, not a
        // copy. The case without chats keeps the list a new phone starts with.
        auto& chats = phone.scene().preMessages().ChatList->items;
        if (c.withChats)
            chats = {chatNamed("Anna", 2), chatNamed("Ben", 4), chatNamed("Cleo", 1)};
        main.set(&MainFields::active_chat, QString::fromLatin1(c.activeChat));
        phone.scene().mainMenu().SaveAndExit(QStringLiteral("Profil gespeichert!"));
        EXPECT_EQ(main.active_chat, QString::fromLatin1(c.expected)) << c.activeChat;
        EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), c.cursor) << c.activeChat;
        // The chat made active is the stored one.
        phone.tapKey(Qt::Key_R);
        EXPECT_EQ(main.active_chat, QString::fromLatin1(c.expected)) << c.activeChat;
        EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), c.cursor) << c.activeChat;
    }
}

TEST(MenuFrame, AFailedSaveSaysSoAndLeavesAllTheSame)
{
    PhoneDriver phone;
    openMenu(phone);
    MAIN& main = phone.scene().main();
    // A value changed just before the save, to show afterwards that the failure has not rolled it
    // back.
    main.set(&MainFields::statusString, QStringLiteral("Funkwerk"));
    {
        // The block bounds the lifetime of the limit, so the save runs under it and the steps
        // after the brace do not. The warning is announced before the save that raises it.
        FileSizeLimit full(16);
        phone.expectWarning(QStringLiteral("save"));
        EXPECT_FALSE(phone.scene().mainMenu().SaveAndExit(QStringLiteral("Profil gespeichert!")));
    }
    phone.advance(100);
    // The text handed to SaveAndExit is for success alone. On failure another notice takes its
    // place and the call returns false, yet the menu still closes.
    EXPECT_NE(phone.findText(QStringLiteral("Speichern fehlgeschlagen!")), nullptr);
    EXPECT_EQ(phone.findText(QStringLiteral("Profil gespeichert!")), nullptr);
    EXPECT_FALSE(main.MainMenuCanvas);
    EXPECT_EQ(main.statusString, QStringLiteral("Funkwerk")) << "the data in memory is kept";
}

TEST(MenuFrame, ItsViewsAreMadeWhenItIsFirstOpenedAndKept)
{
    PhoneDriver phone;
    // Looked up in the object tree from the root, since phone.find gives null for what is not on
    // show and the menu is still closed here.
    auto* loader = phone.scene().root()->findChild<QQuickItem*>(QStringLiteral("MainMenuCanvas"));
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->property("item").value<QObject*>(), nullptr) << "the start makes none of the menu";
    openMenu(phone);
    QObject* views = loader->property("item").value<QObject*>();
    EXPECT_NE(views, nullptr);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_save"))));
    phone.advance(300);
    // The same address as before means the views were neither dropped nor made again. The next
    // check shows that they are merely out of sight.
    EXPECT_EQ(loader->property("item").value<QObject*>(), views);
    EXPECT_EQ(phone.find(QStringLiteral("mainPanel")), nullptr);
}

// The popup panels, the menu's by its name and the controller's by its own operations, cover
// what lies below them and take its touches while they are shown.
TEST(MenuFrame, ThePopupPanelsCoverWhatLiesBelowWhileShown)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    MainMenu& menu = phone.scene().mainMenu();
    Chat& chat = phone.scene().chat();
    // show puts the panel up or takes it down, and opened tells whether a tap got through to the
    // element below. The lambdas hold references into phone, which is declared first and so
    // outlives them.
    const struct {
        const char* panel;
        const char* below; // an element under the panel that a tap opens
        bool inMenu;
        std::function<void(bool)> show;
        std::function<bool()> opened;
    } cases[] = {
        {"PopupPanel", "main_btn_status", true,
         [&menu](bool shown) { menu.ShowMenu(QStringLiteral("PopupPanel"), shown); },
         [&menu] { return menu.panelShown(QStringLiteral("statusPanel")); }},
        {"popupPanelMain", "ABChat", false,
         [&main](bool shown) { shown ? main.ShowPopup() : main.ClosePopup(); },
         [&chat] { return chat.listShown(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        if (c.inMenu)
            openMenu(phone);
        // The element has to be found and its centre worked out before the panel is shown, as a
        // covered element is no longer found. Both taps then use this one point.
        QQuickItem* below = phone.find(QString::fromLatin1(c.below));
        ASSERT_NE(below, nullptr);
        const QPointF point = below->mapToScene(QPointF(below->width() / 2, below->height() / 2));
        c.show(true);
        EXPECT_NE(phone.find(QString::fromLatin1(c.panel)), nullptr);
        phone.tapAt(point);
        phone.advance(300);
        EXPECT_FALSE(c.opened());
        c.show(false);
        EXPECT_EQ(phone.find(QString::fromLatin1(c.panel)), nullptr);
        // The second tap at the same point is the counterproof: it opens the element, so the first
        // was held back by the panel and did not simply miss.
        phone.tapAt(point);
        phone.advance(300);
        EXPECT_TRUE(c.opened());
        // The tap has opened the status section, so the way out is back to the main panel and then
        // save. If the menu stayed open, the next case would not find ABChat on the home screen.
        if (c.inMenu) {
            ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ZURÜCK"))));
            ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_save"))));
            phone.advance(300);
        }
    }
}
