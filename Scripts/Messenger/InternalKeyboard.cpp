/*
 * Turns key presses into the text of the input field and passes finished messages to the sender.
 * Letters and emojis go through Write, which either adds what was pressed or, in an autotype chat,
 * the next piece of the prepared message. The cursor belongs to the chat window and is read again
 * before it is used, since incoming messages move it between presses. setOutput changes the text
 * and announces it.
 */
#include "Scripts/Messenger/InternalKeyboard.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/EmojiSheet.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Core/Skins.h"
#include "platform/Log.h"
#include "platform/Screen.h"

InternalKeyboard::InternalKeyboard(Peers peers, QObject* parent)
    : QObject(parent), m_p(peers), m_metrics(KeyboardMetrics::forScreen(peers.screen.size())),
      m_counter(peers.clock)
{
    // While a recording runs, the output holds this timer text instead of a typed message.
    connect(&m_counter, &KeyboardVoiceCounter::ticked, this,
            [this](const QString& vmTimer) { setOutput(QStringLiteral("Sprachnachricht ") + vmTimer); });
    // A chat opened from a notification shows the keyboard in the design of the moment too.
    connect(&m_p.skinHandler, &SkinHandler::skinsChanged, this, &InternalKeyboard::setKeyboardColors);
}

void InternalKeyboard::start()
{
    setKeyboardColors();
    switchKeyboard();
    AdjustInputFieldHeight();
    showKeyboard(false);
}

void InternalKeyboard::setActiveHistory(const ChatHistoryPtr& newHistory)
{
    // The sender is bound first, because its storedCursor converts the window's cursor for the
    // typer's bind below.
    m_sender.bind(newHistory);
    m_actStartMsg = cursor();
    m_typer.bind(newHistory, m_sender.storedCursor(m_actStartMsg));
    if (!m_typer.autoType())
        return;
    logs::message(QStringLiteral("Autotype Chat! Chat.actStartingMsg MSG is: %1").arg(m_actStartMsg));
    // At 0 an "Empty Chat" shows only its invisible first row.
    if (newHistory->isEmpty && m_actStartMsg == 0)
        logs::message(QStringLiteral("Set actStartMsg to Zero!"));
    else
        logs::message(QStringLiteral("Set actStartMsg to %1").arg(m_actStartMsg));
}

void InternalKeyboard::Write(const QString& W)
{
    const int k = cursor();
    m_actStartMsg = k;
    const ChatMessage* next = m_sender.messageAfter(k);
    // Without autotype, or past the chat's last message, the keys type freely.
    if (!m_typer.autoType() || !next) {
        setOutput(m_output + W);
        return;
    }
    // Before the chat's end the prepared message is typed while it is the next one; an incoming
    // message or a date row in between is the operator's to reveal.
    if (next->state != words::out)
        return;
    logs::message(QStringLiteral("actHistory.history[actStartMsg+1].state == '%1'").arg(next->state));
    // The typer is brought to the current position first. The pressed key W is then ignored:
    // whichever key is hit, the prepared text grows by its next piece.
    m_typer.follow(m_sender.storedCursor(k));
    setOutput(m_output + m_typer.nextPiece(m_output));
}

void InternalKeyboard::typeLetter(const QString& label)
{
    // The letter is written before the one-shot capitals end, so they still cover this press.
    Write(label);
    if (m_modes.endOneShotCapitals())
        emit modesChanged();
}

void InternalKeyboard::typeEmoji(int index)
{
    // Emojis stand in the output as tags; displayedOutput turns them into what is shown.
    Write(emoji::tag(index));
}

void InternalKeyboard::Backspace()
{
    // The cut is left to the emoji helper, as the output can hold tags beside plain letters.
    setOutput(emoji::withoutLast(m_output));
}

void InternalKeyboard::shift()
{
    if (m_modes.shift())
        emit modesChanged();
}

void InternalKeyboard::symbolSwitch()
{
    m_modes.symbolSwitch();
    emit modesChanged();
}

void InternalKeyboard::showEmojis()
{
    m_modes.toggleEmojis();
    emit modesChanged();
}

void InternalKeyboard::pressTopBarIcon(int index)
{
    if (index == 0 && m_p.main.emojisEnabled)
        showEmojis();
}

void InternalKeyboard::send()
{
    // During a recording the output is only the timer text, which must not go out as a message.
    if (m_output.isEmpty() || recording())
        return;
    m_actStartMsg = cursor();
    // The text is cleared only if the sender took it; otherwise it stays in the field.
    if (m_sender.send(m_output, m_actStartMsg))
        setOutput(QString());
}

void InternalKeyboard::voice()
{
    // One key does both: the first press starts the counter, the second stops it and sends the
    // voice message with the value stop returns.
    if (!recording()) {
        m_counter.start();
        emit recordingChanged();
        return;
    }
    m_actStartMsg = cursor();
    m_sender.sendVoice(m_actStartMsg, m_counter.stop());
    // Removes the timer text left by the last tick.
    setOutput(QString());
    emit recordingChanged();
}

void InternalKeyboard::setKeyboardColors()
{
    m_skin = (m_p.skinHandler.activeSkin() == 0 ? skins::black() : skins::white()).keyboardModern;
    emit skinChanged();
}

QColor InternalKeyboard::recordingColor() const
{
    // A light surface, above half of the 0 to 1 lightness range, gets the darker red, a dark one
    // the paler red, so that the sign stands out on both.
    return m_skin.surface.lightnessF() > 0.5 ? QColor(0xc6, 0x28, 0x28) : QColor(0xff, 0x8a, 0x80);
}

QString InternalKeyboard::displayedOutput() const
{
    return emoji::toDisplay(m_output);
}

QStringList InternalKeyboard::emojiGlyphs() const
{
    return emoji::glyphs();
}

int InternalKeyboard::cursor() const
{
    const ChatWindowActions* window = m_sender.window();
    // Without a window the last cursor noted here stands in.
    return window ? window->actStartingMsg() : m_actStartMsg;
}

void InternalKeyboard::setOutput(const QString& output)
{
    // An unchanged text sends no signal, so bindings aren't refreshed for nothing.
    if (m_output == output)
        return;
    m_output = output;
    emit outputChanged();
}
