// The keyboard on screen, touched as an actor touches it: keys that type where they land, two
// thumbs at once, the text field that raises and lowers, the bar that grows, and text that can
// be read in every design.

#include "tests/Messenger/KeyboardHarness.h"

#include "Scripts/Core/EmojiSheet.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

using namespace keyboard_testing;
using testing_support::PhoneDriver;

namespace {
// Touch and mouse events take window positions, while an item's x and y are relative to its
// parent, so the centre is mapped through all ancestors to the scene.
QPointF middle(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// Relative luminance as WCAG defines it: 0 for black, 1 for white. The weights add up to 1 and
// follow the eye's sensitivity, so green counts most. Alpha is not taken into account.
double luminance(const QColor& c)
{
    // Undoes the sRGB curve, since the weights hold for linear light only. A channel of 0.5
    // becomes (0.555 / 1.055)^2.4, about 0.21; very dark values use the straight part of the
    // curve.
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, black on white gives 1.05 / 0.05 = 21.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A tap on the field toggles the keyboard, so call this only while it is lowered; a second call
// would lower it again and fail the check. ASSERT_TRUE needs a function that returns void.
void raise(PhoneDriver& phone)
{
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("InputField"))));
    ASSERT_TRUE(phone.scene().internalKeyboard().isActive());
}
} // namespace

TEST(KeyboardView, KeysTypeWhereTheFingerLands)
{
    PhoneDriver phone;
    KeyboardHarness harness(phone);
    InternalKeyboard& keyboard = harness.keyboard();
    EXPECT_FALSE(phone.find(QStringLiteral("Letter1_0"))) << "lowered at first";
    raise(phone);

    // Key names count from 0 within their row: Letter1_0 is q, and Digit9, the tenth digit key,
    // types 0. Shift comes just before Letter2_0, which therefore gives a capital A.
    for (const char* key :
         {"Letter1_0", "ShiftKey", "Letter2_0", "SpaceKey", "Digit9", "CommaKey", "PeriodKey"})
        ASSERT_TRUE(phone.tap(phone.find(QString::fromLatin1(key)))) << key;
    EXPECT_EQ(keyboard.output(), QStringLiteral("qA 0,."));
    // Backspace takes the full stop away, and after the symbol switch the same letter positions
    // type other characters: Letter3_2 gives the quotation mark.
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("BackspaceKey"))));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("SymbolKey"))));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("Letter3_2"))));
    EXPECT_EQ(keyboard.output(), QStringLiteral("qA 0,\""));

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("TopBarIcon0"))));
    EXPECT_FALSE(phone.find(QStringLiteral("Letter1_0"))) << "the emoji page takes the letters' place";
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("EmojiCell12"))));
    EXPECT_EQ(keyboard.output(), QStringLiteral("qA 0,\"") + emoji::tag(12));
    EXPECT_TRUE(phone.findText(QStringLiteral("qA 0,\"\U0001F60D"))) << "the field shows the emoji itself";

    // Return and plus have no action.
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ReturnKey"))));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("plusBtn"))));
    EXPECT_EQ(keyboard.output(), QStringLiteral("qA 0,\"") + emoji::tag(12));

    // The same field that raised the keyboard lowers it, and the keys then can no longer be found.
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("InputField"))));
    EXPECT_FALSE(keyboard.isActive());
    EXPECT_FALSE(phone.find(QStringLiteral("BackspaceKey")));
}

TEST(KeyboardView, TwoThumbsAtOnceLoseNoTouch)
{
    PhoneDriver phone;
    KeyboardHarness harness(phone);
    raise(phone);
    const QPointF q = middle(phone.find(QStringLiteral("Letter1_0")));
    const QPointF p = middle(phone.find(QStringLiteral("Letter1_9")));
    const QPointF a = middle(phone.find(QStringLiteral("Letter2_0")));
    // Static, so that the touch device is created once and one and the same screen delivers all
    // the events below.
    static QPointingDevice* const screen = QTest::createTouchDevice();

    // Both thumbs land in one event.
    QTest::touchEvent(&phone.window(), screen).press(0, q.toPoint()).press(1, p.toPoint());
    // A touch sequence is sent when its temporary object dies at the end of the statement, so one
    // statement is one event. Pressing and releasing in one chain would not give two separate
    // events.
    QTest::touchEvent(&phone.window(), screen).release(0, q.toPoint()).release(1, p.toPoint());
    // One lands while the other is still down, and lifts first.
    QTest::touchEvent(&phone.window(), screen).press(0, a.toPoint());
    // Both fingers must be named in the event: stationary(0) says that the first is still down
    // while the second lands. The letters come out as a, then q, in the order of landing.
    QTest::touchEvent(&phone.window(), screen).stationary(0).press(1, q.toPoint());
    QTest::touchEvent(&phone.window(), screen).release(0, a.toPoint()).stationary(1);
    QTest::touchEvent(&phone.window(), screen).release(1, q.toPoint());
    // A thumb that slides a little on its key still typed it.
    QTest::touchEvent(&phone.window(), screen).press(0, p.toPoint());
    QTest::touchEvent(&phone.window(), screen).move(0, (p + QPointF(30, 20)).toPoint());
    QTest::touchEvent(&phone.window(), screen).release(0, (p + QPointF(30, 20)).toPoint());
    phone.advance(0);
    EXPECT_EQ(harness.keyboard().output(), QStringLiteral("qpaqp"));

    // Two taps within one frame.
    for (const QPointF at : {q, a}) {
        // No frame passes between the two pairs, so a key that waits for a frame before it accepts
        // the next touch would lose the a.
        QTest::mousePress(&phone.window(), Qt::LeftButton, {}, at.toPoint());
        QTest::mouseRelease(&phone.window(), Qt::LeftButton, {}, at.toPoint());
    }
    phone.advance(0);
    EXPECT_EQ(harness.keyboard().output(), QStringLiteral("qpaqpqa"));
}

TEST(KeyboardView, TypedTextCanBeReadInEveryDesignBeforeAndAfterARecording)
{
    for (int style : {0, 1})
        for (int design : {0, 1}) {
            PhoneDriver phone;
            chooseLook(phone, style, design);
            KeyboardHarness harness(phone);
            raise(phone);
            QQuickItem* field = phone.find(QStringLiteral("InputField"));
            ASSERT_TRUE(field);
            // Looked up again at each call, so that a check sees the colour of that moment; the
            // background is read once, before anything is typed.
            const auto textColour = [&] {
                return phone.find(QStringLiteral("Text"))->property("color").value<QColor>();
            };
            const QColor background = field->property("color").value<QColor>();
            const std::string where = "style " + std::to_string(style) + ", design " + std::to_string(design);

            phone.tap(phone.find(QStringLiteral("Letter1_2")));
            EXPECT_GE(contrast(textColour(), background), 4.5) << where << ", typed";
            // The counter writes over the e typed before, and the second tap on this button ends
            // the recording and empties the bar. That is why the output below is a single e and
            // not two.
            phone.tap(phone.find(QStringLiteral("voiceMsgBtn")));
            phone.advance(3000);
            EXPECT_TRUE(phone.findText(QStringLiteral("Sprachnachricht 00:03")));
            // While recording, the lower limit of 3 applies, the one WCAG sets for large text;
            // typed text has to reach the 4.5 for normal text.
            EXPECT_GE(contrast(textColour(), background), 3.0) << where << ", recording";
            phone.tap(phone.find(QStringLiteral("voiceMsgBtn")));
            phone.tap(phone.find(QStringLiteral("Letter1_2")));
            EXPECT_EQ(harness.keyboard().output(), QStringLiteral("e"));
            EXPECT_GE(contrast(textColour(), background), 4.5) << where << ", after the recording";
            // The counter ticks once a second, so two seconds are enough to expose a tick that
            // arrives after the end and recolours the text.
            phone.advance(2000);
            EXPECT_GE(contrast(textColour(), background), 4.5) << where << ", after the counter's last tick";
        }
}

TEST(KeyboardView, TheBarGrowsWithTheFieldAndStaysOnTheKeyboard)
{
    for (const QSize size : {QSize(1080, 2400), QSize(720, 1600)}) {
        PhoneDriver phone({.size = size});
        KeyboardHarness harness(phone);
        InternalKeyboard& keyboard = harness.keyboard();
        raise(phone);
        const KeyboardMetrics m = keyboard.metrics();
        QQuickItem* bar = phone.find(QStringLiteral("inputFieldPanel"));
        QQuickItem* panel = phone.find(QStringLiteral("keyboardPanel"));
        ASSERT_TRUE(bar && panel);
        // The bar's lower edge is the keyboard's upper edge. This is checked again after the
        // growth, since a bar that grew downward would cover the keys.
        EXPECT_EQ(bar->y() + bar->height(), panel->y());
        EXPECT_EQ(panel->y() + m.keyboardHeight, size.height() - m.navigationHeight);

        // Every row fills the screen's width, so that no touch falls between keys.
        for (const char* row :
             {"numbersPanel", "firstRowPanel", "secondRowPanel", "thirdRowPanel", "bottomPanel"})
            EXPECT_NEAR(phone.find(QString::fromLatin1(row))->width(), size.width(), 0.5) << row;

        // Remembered before any text is entered, for comparison with the value once the bar is
        // tall.
        const double chatstartpoint = keyboard.chatstartpoint();
        // Forty words of five characters make 200, enough to wrap on both screen widths and to
        // press against the limit on lines.
        for (int i = 0; i < 40; ++i)
            keyboard.Write(QStringLiteral("Wort "));
        phone.advance(0);
        QQuickItem* field = phone.find(QStringLiteral("InputField"));
        // Only the height gained over an empty field counts. The bar must gain exactly the same
        // amount, so that the margins around the field stay as they were.
        const double grown = field->height() - m.fieldHeight;
        EXPECT_GT(grown, m.fieldHeight / 2) << "several lines";
        EXPECT_EQ(keyboard.inputBarHeight(), m.inputBarHeight + grown);
        EXPECT_EQ(keyboard.inputFieldHeight(), keyboard.inputBarHeight());
        EXPECT_EQ(keyboard.chatstartpoint(), chatstartpoint) << "the bar grows upward";
        EXPECT_EQ(bar->y() + bar->height(), panel->y());
        EXPECT_LE(field->height(), 6 * m.fieldHeight) << "five lines at most";
        EXPECT_EQ(harness.window.fits.back(), true);
    }
}

TEST(KeyboardView, EveryKeyWearsTheDesignsOneKeyColourWhateverTheKeyboardStyle)
{
    for (int design : {0, 1}) {
        PhoneDriver phone;
        chooseLook(phone, 0, design);
        KeyboardHarness harness(phone);
        raise(phone);
        QQuickItem* panel = phone.find(QStringLiteral("keyboardPanel"));
        ASSERT_TRUE(panel);
        // Switches the running keyboard to a style, checks its caps and returns a picture of the
        // panel alone, so that two styles can be compared pixel by pixel.
        const auto look = [&](int style) {
            chooseLook(phone, style, design);
            phone.advance(100);
            QSet<QString> fills;
            int caps = 0;
            const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
                // QML adds a generated suffix to the class names of its types, so only the
                // beginning can be compared. Caps that are hidden, themselves or through a parent,
                // are left out.
                if (QString::fromLatin1(item->metaObject()->className()).startsWith("KeyboardKeyCap") &&
                    item->isVisible()) {
                    ++caps;
                    fills.insert(item->property("color").value<QColor>().name());
                }
                // Children are visited whether or not the item is a cap, because the caps sit at
                // different depths below the panel.
                for (QQuickItem* child : item->childItems())
                    walk(child);
            };
            walk(panel);
            const std::string where = "style " + std::to_string(style) + ", design " + std::to_string(design);
            // The sum is 52. Without this count, a walk that missed some rows could still find a
            // single colour and pass.
            EXPECT_EQ(caps, 6 + 10 + 11 + 11 + 9 + 5) << where << ": the top bar's icons are keys too";
            EXPECT_EQ(fills, QSet<QString>{harness.keyboard().skin().surface.name()}) << where;
            return phone.grab().copy(
                panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height())).toRect());
        };
        const QImage modern = look(0);
        EXPECT_EQ(look(1), modern) << "design " << design << ": the style changes nothing on the keyboard";
    }
}

TEST(KeyboardView, LabelsAndTextTakeTheirFullSizeAndShrinkOnlyToFitTheirKey)
{
    // Font sizes in pixels. Labels follow the screen's height: 80 at 2400 gives 80 * 1600 / 2400 =
    // 53 at 1600 and 64 at 1920, though the first and last screen are equally wide. Typed text
    // does not keep that ratio: 65 would give 43 and 52, not 38 and 49.
    struct Case {
        QSize screen;
        int label, symbolSwitch, typed;
    };
    for (const Case c :
         {Case{{1080, 2400}, 80, 57, 65}, Case{{720, 1600}, 53, 38, 38}, Case{{1080, 1920}, 64, 46, 49}}) {
        PhoneDriver phone({.size = c.screen});
        KeyboardHarness harness(phone);
        raise(phone);
        const std::string where = std::to_string(c.screen.height());
        // The key's own label, not the bubble that shows while it is held.
        const auto label = [&](const char* key) -> QQuickItem* {
            QQuickItem* item = phone.find(QString::fromLatin1(key));
            // Depth first, returning the first visible text that is not empty, or null when there
            // is none. The function captures itself by reference in order to recurse.
            const std::function<QQuickItem*(QQuickItem*)> search = [&](QQuickItem* at) -> QQuickItem* {
                for (QQuickItem* child : at->childItems()) {
                    // Skipping a hidden item skips everything below it too.
                    if (!child->isVisible())
                        continue;
                    // Only text items have fontSizeMode; for others property() returns an invalid
                    // value, so this picks out the labels without naming a type.
                    if (child->property("fontSizeMode").isValid() &&
                        !child->property("text").toString().isEmpty())
                        return child;
                    if (QQuickItem* found = search(child))
                        return found;
                }
                return nullptr;
            };
            return item ? search(item) : nullptr;
        };
        // The font property keeps the size that was asked for even when the text is shrunk to fit,
        // so the content's width and height are compared with the cap as well, to check what is
        // really drawn.
        const auto fits = [&](const char* key, int size) {
            QQuickItem* text = label(key);
            ASSERT_TRUE(text) << key;
            EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), size) << where << " " << key;
            QQuickItem* cap = text->parentItem();
            EXPECT_LE(text->property("contentWidth").toReal(), cap->width()) << where << " " << key;
            EXPECT_LE(text->property("contentHeight").toReal(), cap->height()) << where << " " << key;
        };
        for (const char* key : {"Letter1_0", "Letter1_1", "Letter1_10", "Letter2_9", "Digit0", "CommaKey"})
            fits(key, c.label);
        fits("SymbolKey", c.symbolSwitch);
        phone.tap(phone.find(QStringLiteral("ShiftKey")));
        fits("Letter1_1", c.label); // the widest capital, W
        // Types the W, so that the field holds a text whose size can be read.
        phone.tap(phone.find(QStringLiteral("Letter1_1")));
        QQuickItem* typed = phone.find(QStringLiteral("Text"));
        ASSERT_TRUE(typed);
        EXPECT_EQ(typed->property("font").value<QFont>().pixelSize(), c.typed) << where;

        phone.tap(phone.find(QStringLiteral("TopBarIcon0")));
        QQuickItem* emoji = phone.find(QStringLiteral("emojiCode"));
        ASSERT_TRUE(emoji);
        // Emojis use the same size as the key labels, but have to fit the width of their own cell.
        EXPECT_EQ(emoji->property("font").value<QFont>().pixelSize(), c.label) << where;
        EXPECT_LE(emoji->property("contentWidth").toReal(), harness.keyboard().metrics().emojiCell) << where;
    }
}
