/*
 * Turns a profile record into JSON text and back through the shared field table. Reading fills a
 * fresh record of defaults and hands it over once every field has succeeded. After a finished
 * write, markWritten refreshes the chat list's remembered names, which write itself leaves alone.
 */
#include "Scripts/DataPersistance/ProfileJson.h"

#include "Scripts/DataPersistance/Json/ProfileFields.h"
#include "Scripts/DataPersistance/Json/Text.h"

using namespace profilejson;

namespace ProfileJson {

QByteArray write(const GameData& data)
{
    // With replace, invalid UTF-8 becomes the replacement character instead of throwing.
    const std::string text =
        writeFields(profileFields(), data).dump(4, ' ', false, Out::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

ReadResult read(std::string_view text, const ProfileDefaults& defaults)
{
    ReadResult result;
    ReadContext context;
    try {
        GameDataPtr data = GameData::make(defaults);
        readFields(profileFields(), parse(text), context, *data);
        // A ReadError skips this move, so a half-filled record never leaves the function.
        result.data = std::move(data);
    } catch (const ReadError& e) {
        result.error = QString::fromStdString(e.what());
    }
    result.messageVisits = context.messageVisits;
    return result;
}

void markWritten(const GameData& data)
{
    if (!data.chats.ChatList)
        return;
    QStringList names;
    for (const ChatHistoryPtr& chat : data.chats.ChatList->items)
        if (chat)
            names.append(chat->ContactName);
    data.chats.ChatList->allNames = names;
}

qint64 lastUpdatedFrom(const QDateTime& moment)
{
    constexpr qint64 ticksPerMs = 10'000;
    constexpr qint64 ticksBefore1970 = 621'355'968'000'000'000; // 719162 days of 86400 s
    constexpr quint64 localKind = quint64(1) << 63;
    constexpr qint64 tickBits = (qint64(1) << 62) - 1;
    // The clamp keeps ticks between 0 and 2^62 - 1, clear of the two top bits. The start of 1970
    // gives 621355968000000000 ticks before bit 63 is added.
    const qint64 ms = std::clamp(moment.toMSecsSinceEpoch(), -ticksBefore1970 / ticksPerMs,
                                 (tickBits - ticksBefore1970) / ticksPerMs);
    const qint64 ticks = ticksBefore1970 + ms * ticksPerMs;
    return qint64(localKind | quint64(ticks));
}

} // namespace ProfileJson
