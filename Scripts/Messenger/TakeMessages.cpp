/*
 * Builds window bubbles as plain ChatMessage values from the arguments alone, keeping nothing
 * between calls. added() fills a bubble for a place in the chat, copying from the prepared entry
 * or using what was typed or recorded; inserted() makes a new one without any entry. Fields that a
 * style doesn't use keep their ChatMessage defaults.
 */
#include "Scripts/Messenger/TakeMessages.h"

#include "Scripts/Classes/Words.h"
#include "platform/Log.h"

namespace take_messages {

ChatMessage added(const QString& state, const QString& style, bool prepared, const ChatMessage* entry,
                  int seconds, const QString& typed, int wave)
{
    const ChatMessage none;
    // Stands in for a missing entry, so the prepared branch can read its fields without a null
    // check; past the chat's end it copies defaults.
    const ChatMessage& at = entry ? *entry : none;
    ChatMessage made;
    made.state = state;
    // Set for every style, so an unprepared picture or date bubble carries its style but keeps the
    // default message.
    made.style = style;
    // Past the chat's end there is no prepared time: the bubble is sent just now.
    made.msgTime = entry ? at.msgTime : QStringLiteral("Jetzt");
    made.timeColor = entry ? at.timeColor : QString(words::white);
    if (prepared) {
        made.msgPicture = at.msgPicture;
        made.msgPictureOrientation = at.msgPictureOrientation;
        if (style == words::text)
            made.message = at.message;
        else if (style == words::voice) {
            // A prepared voice bubble keeps the waveform and length of its entry; `wave` and
            // `seconds` count only for a recorded one.
            made.curve = at.curve;
            made.time = at.time;
            made.message = QStringLiteral("VOICEMESSAGE");
        } else if (style == words::picture)
            made.message = QStringLiteral("PICTURE");
        else if (style == words::date)
            made.message = QStringLiteral("Heute");
        else if (style == words::pictureBundle)
            made.message = QStringLiteral("PICTUREBUNDLE");
    } else if (style == words::text) {
        made.message = typed;
    } else if (style == words::voice) {
        made.curve = wave;
        made.time = seconds;
        made.message = QStringLiteral("Sprachnachricht");
    }
    return made;
}

ChatMessage inserted(const QString& state, const QString& style, const QString& text, int seconds, int wave)
{
    ChatMessage made;
    made.state = state;
    made.msgTime = QStringLiteral("Jetzt");
    made.timeColor = words::white;
    // The style is set inside the branches, not up front: a picture, or a style not listed here,
    // returns with the default style, and only the picture is logged.
    if (style == words::text) {
        made.message = text;
        made.style = style;
    } else if (style == words::voice) {
        made.message = QStringLiteral("Sprachnachricht");
        made.style = style;
        made.curve = wave;
        made.time = seconds;
    } else if (style == words::date) {
        made.message = QStringLiteral("Heute");
        made.style = style;
    } else if (style == words::picture) {
        logs::message(QStringLiteral("Behaviour for Picture Msg not Set!"));
    }
    return made;
}

} // namespace take_messages
