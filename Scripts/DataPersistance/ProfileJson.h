#pragma once
// The profile file's text: the JSON of one profile record, its keys in the order of a single
// field table that drives both writing and reading.

#include "Scripts/DataPersistance/Data/GameData.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <string_view>

namespace ProfileJson {

// Pretty-printed with four spaces; the list wrappers as their parallel lists of plain values.
QByteArray write(const GameData& data);

struct ReadResult {
    GameDataPtr data; // none when the text is not a profile
    QString error;    // then, why not
    // Message positions visited while the chats were put together: about twice the number of
    // messages, however many chats there are.
    qsizetype messageVisits = 0;
};

// Starts from the defaults and takes every key the text holds; unknown keys are ignored. A key
// of the wrong kind, text that is not whole JSON or is nested too deeply, or a picture
// dictionary that names a key twice gives no record.
ReadResult read(std::string_view text, const ProfileDefaults& defaults);

// After `data` was written for good: its chat list remembers the names that write held.
void markWritten(const GameData& data);

// The form `lastUpdated` keeps a moment in: bit 63 set (taken in local time), bit 62 clear,
// bits 0 to 61 the moment in universal time, in 100 ns ticks since 1 January of the year 1.
qint64 lastUpdatedFrom(const QDateTime& moment);

} // namespace ProfileJson
