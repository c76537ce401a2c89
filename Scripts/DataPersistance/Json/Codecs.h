#pragma once
// How each kind of profile value is written to and read from JSON. Writing builds ordered
// objects, so keys come out in declaration order; reading uses plain objects, whose look-ups
// stay fast however many keys a file holds. Every reader throws ReadError through its context
// when the file holds a value of the wrong kind.

#include "Scripts/DataPersistance/Json/ReadContext.h"
#include "Scripts/DataPersistance/SerializeableTypes/SerializableLists.h"
#include "Scripts/DataPersistance/SerializeableTypes/SerializablePictureDictionary.h"

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace profilejson {
using Out = nlohmann::ordered_json;
using In = nlohmann::json;

Out write(bool value);
Out write(int value);
Out write(qint64 value);
Out write(double value);
Out write(const QString& value);
Out write(const QStringList& value);
Out write(const std::vector<double>& value);
Out write(const ChatMessage& value);
Out write(const std::vector<ChatMessage>& value);
Out write(const ChatHistory& value);
Out write(const MainContact& value);
Out write(const SerializableContactList& value);
Out write(const SerializableCallList& value);
Out write(const SerializableColorList& value);
Out write(const SerializablePictureDictionary& value);
Out write(const SerializableChatHistory& value);
Out write(const SerializableMainContactList& value);

void read(const In& json, ReadContext& context, bool& value);
void read(const In& json, ReadContext& context, int& value);
void read(const In& json, ReadContext& context, qint64& value);
void read(const In& json, ReadContext& context, double& value);
void read(const In& json, ReadContext& context, QString& value);
void read(const In& json, ReadContext& context, QStringList& value);
void read(const In& json, ReadContext& context, std::vector<double>& value);
void read(const In& json, ReadContext& context, ChatMessage& value);
void read(const In& json, ReadContext& context, std::vector<ChatMessage>& value);
void read(const In& json, ReadContext& context, ChatHistory& value);
void read(const In& json, ReadContext& context, MainContact& value);
void read(const In& json, ReadContext& context, SerializableContactList& value);
void read(const In& json, ReadContext& context, SerializableCallList& value);
void read(const In& json, ReadContext& context, SerializableColorList& value);
void read(const In& json, ReadContext& context, SerializablePictureDictionary& value);
void read(const In& json, ReadContext& context, SerializableChatHistory& value);
void read(const In& json, ReadContext& context, SerializableMainContactList& value);

// A record held by reference: one without value is written with every field empty, and
// reading always gives one back.
template <typename T> Out write(const std::shared_ptr<T>& value)
{
    return value ? write(*value) : write(T{});
}

template <typename T> void read(const In& json, ReadContext& context, std::shared_ptr<T>& value)
{
    if (!value)
        value = std::make_shared<T>();
    read(json, context, *value);
}

// The object a wrapper or record is read from; anything else is a fault.
const In& object(const In& json, ReadContext& context);
} // namespace profilejson
