// The keyboard's modes and pages, its sizes, where it stands for the chat window, and its colours.

#include "tests/Messenger/KeyboardFakes.h"

#include "Scripts/Core/Skins.h"
#include "Scripts/DataPersistance/Data/GameData.h"

#include <gtest/gtest.h>

using namespace keyboard_testing;

// One shift and two shifts look alike, capitals with icon 1, so only the next letter tells them
// apart: in step 4 it drops back to lower case, in step 7 the capitals stay.
TEST(KeyboardLayout, ShiftCyclesOneShotCapitalsCapsLockAndLowerCase)
{
    KeyboardFixture f;
    struct Step {
        void (*act)(InternalKeyboard&);
        const char* firstKey;
        int shiftIcon;
    };
    const auto shift = [](InternalKeyboard& k) { k.shift(); };
    // Types whatever the first key shows at that moment, which is why both letters come out as
    // capital Q.
    const auto letter = [](InternalKeyboard& k) { k.typeLetter(k.firstRow().front()); };
    const auto symbols = [](InternalKeyboard& k) { k.symbolSwitch(); };
    const Step steps[] = {
        {shift, "Q", 1},   {shift, "Q", 1}, {shift, "q", 0},   {shift, "Q", 1},
        {letter, "q", 0},  {shift, "Q", 1}, {shift, "Q", 1},   {letter, "Q", 1},
        {symbols, "+", 0}, {shift, "Q", 1}, {symbols, "+", 0}, {symbols, "q", 0},
    };
    int i = 0;
    for (const Step& s : steps) {
        s.act(f.keyboard);
        EXPECT_EQ(f.keyboard.firstRow().front(), QString::fromUtf8(s.firstKey)) << "step " << i;
        EXPECT_EQ(f.keyboard.shiftIcon(), s.shiftIcon) << "step " << i;
        ++i;
    }
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("QQ"));
    EXPECT_TRUE(f.messages.contains(QStringLiteral("caps: True, capsLock: False, small: False")));
    EXPECT_TRUE(f.messages.contains(QStringLiteral("caps: False, capsLock: False, small: True")));
}

TEST(KeyboardLayout, RowsAreGermanWithUmlautsAndASymbolPage)
{
    KeyboardFixture f;
    EXPECT_EQ(f.keyboard.firstRow().join(QString()), QStringLiteral("qwertzuiopü"));
    EXPECT_EQ(f.keyboard.secondRow().join(QString()), QStringLiteral("asdfghjklöä"));
    EXPECT_EQ(f.keyboard.thirdRow().join(QString()), QStringLiteral("yxcvbnm"));
    f.keyboard.symbolSwitch();
    EXPECT_EQ(f.keyboard.firstRow().size(), 11);
    EXPECT_EQ(f.keyboard.thirdRow().at(2), QStringLiteral("\""));
    // typeLetter and Write append to the same output: the quotation mark from the symbol page
    // comes first, then comma, space and full stop in the order written.
    f.keyboard.typeLetter(f.keyboard.thirdRow().at(2));
    f.keyboard.Write(QStringLiteral(","));
    f.keyboard.Write(QStringLiteral(" "));
    f.keyboard.Write(QStringLiteral("."));
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("\", ."));
}

TEST(KeyboardLayout, TheFirstIconOpensTheEmojiPageOnlyWhenTheSceneOffersEmoji)
{
    KeyboardFixture f;
    // The flag changes after the keyboard has started, so it has to be read at each press and not
    // remembered from the start.
    f.main.emojisEnabled = false;
    f.keyboard.pressTopBarIcon(0);
    EXPECT_FALSE(f.keyboard.emojis());
    f.main.emojisEnabled = true;
    f.keyboard.pressTopBarIcon(1);
    EXPECT_FALSE(f.keyboard.emojis()) << "the other icons do nothing";
    f.keyboard.pressTopBarIcon(0);
    EXPECT_TRUE(f.keyboard.emojis());

    // Raising the keyboard closes the page and returns to lower case.
    f.keyboard.shift();
    f.keyboard.switchKeyboard();
    EXPECT_TRUE(f.keyboard.isActive());
    EXPECT_FALSE(f.keyboard.emojis());
    EXPECT_EQ(f.keyboard.shiftIcon(), 0);
}

TEST(KeyboardLayout, SizesFollowTheScreen)
{
    struct Case {
        QSize screen;
        int textSize, symbolSwitch, typed, navigationHeight, inputBar, emojiCell, keyboardHeight;
    };
    for (const Case c : {Case{{1080, 2400}, 80, 57, 65, 140, 160, 108, 874},
                         Case{{720, 1600}, 53, 38, 38, 93, 106, 72, 579}}) {
        const KeyboardMetrics m = KeyboardMetrics::forScreen(c.screen);
        EXPECT_EQ(m.textSize, c.textSize);
        EXPECT_EQ(m.symbolSwitchSize, c.symbolSwitch);
        EXPECT_EQ(m.fieldFontSize, c.typed);
        EXPECT_EQ(m.navigationHeight, c.navigationHeight);
        EXPECT_EQ(m.inputBarHeight, c.inputBar);
        EXPECT_EQ(m.emojiCell, c.emojiCell);
        EXPECT_EQ(m.keyboardHeight, c.keyboardHeight);
        // The height is divided in whole numbers: 1600 / 3 gives 533, so six rows share 533 pixels
        // and not 533.33.
        EXPECT_DOUBLE_EQ(m.rowHeight * 6, c.screen.height() / 3);
        // A letter row, the third row and the bottom row fill the width alike.
        EXPECT_NEAR(11 * m.keyWidth + 10 * m.spacing + 2 * m.sideMargin, c.screen.width(), 1e-9);
        // The text field takes seven of the ten button widths, and the buttons, gaps and margins
        // together must not run past the screen's edge.
        EXPECT_LE(10 * m.barButton + 3 * m.barSpacing + 2 * m.barLeft, c.screen.width());
        EXPECT_EQ(m.fieldWidth, 7 * m.barButton);
    }
}

TEST(KeyboardLayout, TheWindowFitsItsHistoryAboveTheInputBar)
{
    KeyboardFixture f;
    const KeyboardMetrics m = f.keyboard.metrics();
    EXPECT_FALSE(f.keyboard.isActive()) << "laid out lowered";
    EXPECT_FALSE(f.keyboard.shown());
    EXPECT_EQ(f.keyboard.chatstartpoint(), m.navigationHeight);
    EXPECT_EQ(f.keyboard.inputFieldHeight(), m.inputBarHeight);

    // Drops fittings recorded while the fixture started, so that the counts below belong to this
    // test alone.
    f.window.fits.clear();
    f.keyboard.inputTapped();
    EXPECT_TRUE(f.keyboard.isActive());
    // On the fixture's 1080 by 2400 screen this is 874 + 140 = 1014, against 140 when lowered. The
    // input bar's height is not part of it.
    EXPECT_EQ(f.keyboard.chatstartpoint(), m.keyboardHeight + m.navigationHeight);
    EXPECT_EQ(f.keyboard.keyboardBottom(), m.navigationHeight);
    // Raising the keyboard asks for exactly one fitting, and not a forced one.
    EXPECT_EQ(f.window.fits, std::vector<bool>{false});

    // Showing again, as a rebuild of the window does, leaves it raised.
    f.keyboard.showKeyboard(false);
    f.keyboard.showKeyboard(true);
    EXPECT_TRUE(f.keyboard.isActive());

    // A second line in the text field grows the bar by as much.
    f.keyboard.setInputFieldSize(m.fieldWidth, m.fieldHeight);
    // Still one fitting in all, so hiding and showing the keyboard above asked for none either.
    EXPECT_EQ(f.window.fits.size(), 1u) << "no change, no fitting";
    f.keyboard.setInputFieldSize(m.fieldWidth, m.fieldHeight + 76);
    // 160 + 76 = 236. Unlike raising the keyboard, a taller bar asks for a forced fitting.
    EXPECT_EQ(f.keyboard.inputBarHeight(), m.inputBarHeight + 76);
    EXPECT_EQ(f.keyboard.inputFieldHeight(), m.inputBarHeight + 76);
    EXPECT_EQ(f.window.fits.back(), true);

    f.keyboard.inputTapped();
    EXPECT_FALSE(f.keyboard.isActive());
    EXPECT_EQ(f.keyboard.chatstartpoint(), m.navigationHeight);
    // Lowered, the bottom edge lies a whole keyboard height below the screen's, at -874, so that
    // nothing of it shows.
    EXPECT_EQ(f.keyboard.keyboardBottom(), -m.keyboardHeight) << "just below the screen";
}

TEST(KeyboardLayout, TheCursorCopyMovesWithEveryPlacedBubble)
{
    KeyboardFixture f;
    f.open(chat({"in:a", "in:b", "in:c"}, false), 1);
    EXPECT_EQ(f.keyboard.actStartMsg(), 1);
    // Only the keyboard's own copy goes from 1 to 2. The fake window's cursor stays at 1, and the
    // key press below brings that value back.
    f.keyboard.bubblePlaced();
    EXPECT_EQ(f.keyboard.actStartMsg(), 2);
    f.keyboard.Write(QStringLiteral("a"));
    EXPECT_EQ(f.keyboard.actStartMsg(), 1) << "a key press copies the window's cursor";
}

TEST(KeyboardLayout, DeselectingWaitsOneFrame)
{
    KeyboardFixture f;
    int asked = 0;
    QObject::connect(&f.keyboard, &InternalKeyboard::deselectRequested, [&asked] { ++asked; });
    // No field size has been reported yet, so the request is logged and dropped. Even 100 ms later
    // nothing has been asked.
    f.keyboard.DeselectNextFrame();
    f.clock.advance(100);
    EXPECT_TRUE(f.messages.contains(QStringLiteral("DeselectNextFrame: no input field!")));
    EXPECT_EQ(asked, 0);

    // Reporting a size is what tells the keyboard that a text field exists.
    f.keyboard.setInputFieldSize(100, 100);
    f.keyboard.DeselectNextFrame();
    EXPECT_EQ(asked, 0);
    // In whole numbers 1000 / 60 is 16, so the signal must come within 16 ms, though not during
    // the call itself, as the zero above shows.
    f.clock.advance(1000 / 60);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(f.messages.contains(QStringLiteral("Deselected!")));
}

TEST(KeyboardLayout, ColoursFollowTheDesignAloneNotTheKeyboardStyle)
{
    KeyboardFixture f;
    // Without any profile loaded the keyboard starts in the dark design.
    EXPECT_EQ(f.keyboard.skin(), skins::black().keyboardModern);
    f.skins.setActiveSkin(1);
    f.skins.ChangeSkin(1);
    // No setKeyboardColors call comes before this check: changing the skin alone has to reach the
    // keyboard.
    EXPECT_EQ(f.keyboard.skin(), skins::white().keyboardModern)
        << "at once, not only when the list opens a chat";
    // 5 is neither of the two styles a profile chooses from, and even that must leave the colours
    // to the design.
    for (int style : {1, 0, 5}) {
        auto data = std::make_shared<GameData>();
        data->skin.activeSkin = 1;
        data->main.keyboardStyleInt = style;
        // Stored and live style are both changed while the design stays at 1, so a keyboard that
        // took its colours from either style would fail here.
        f.main.keyboardStyleInt = style;
        f.skins.LoadData(data);
        f.skins.ChangeSkin(1);
        f.keyboard.setKeyboardColors();
        EXPECT_EQ(f.keyboard.skin(), skins::white().keyboardModern) << style;
    }
}
