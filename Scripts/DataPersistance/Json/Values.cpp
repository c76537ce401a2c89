// The plain values of a profile: switches, numbers, texts and lists of them.

#include "Scripts/DataPersistance/Json/Codecs.h"

#include <limits>

namespace profilejson {

// Joins the keys from the outermost inwards: the path ICMainContact, chatHistory with "is not a
// list" gives "ICMainContact.chatHistory" is not a list, the quotes around the path included.
void ReadContext::fail(std::string_view what) const
{
    std::string text = "\"";
    for (std::size_t i = 0; i < m_path.size(); ++i)
        text.append(i ? "." : "").append(m_path[i]);
    throw ReadError(text.append("\" ").append(what));
}

// Hands back the same reference, so the check can stand inside the expression that uses the
// object.
const In& object(const In& json, ReadContext& context)
{
    if (!json.is_object())
        context.fail("is not an object");
    return json;
}

Out write(bool value)
{
    return value;
}
Out write(int value)
{
    return value;
}
Out write(qint64 value)
{
    return value;
}
Out write(double value)
{
    return value;
}
Out write(const QString& value)
{
    return value.toStdString();
}

Out write(const QStringList& value)
{
    Out list = Out::array();
    for (const QString& text : value)
        list.push_back(text.toStdString());
    return list;
}

Out write(const std::vector<double>& value)
{
    return Out(value);
}

void read(const In& json, ReadContext& context, bool& value)
{
    if (!json.is_boolean())
        context.fail("is not true or false");
    value = json.get<bool>();
}

void read(const In& json, ReadContext& context, qint64& value)
{
    // This check comes first because 9223372036854775808 also counts as an integer, and
    // get<qint64> would wrap it to a negative number without an error.
    if (json.is_number_unsigned() && json.get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
        context.fail("is too large");
    // A number written as 1.0 is stored as floating point and is refused here, although its value
    // is whole.
    if (!json.is_number_integer())
        context.fail("is not a whole number");
    value = json.get<qint64>();
}

void read(const In& json, ReadContext& context, int& value)
{
    // Reading into 64 bits first lets 2147483648 be refused as out of range instead of being cut
    // to a negative int.
    qint64 wide = 0;
    read(json, context, wide);
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        context.fail("is out of range");
    value = int(wide);
}

void read(const In& json, ReadContext& context, double& value)
{
    // Whole numbers pass too, so 5 is read as 5.0.
    if (!json.is_number())
        context.fail("is not a number");
    value = json.get<double>();
}

void read(const In& json, ReadContext& context, QString& value)
{
    if (!json.is_string())
        context.fail("is not a text");
    // The reference avoids a copy of the string, and the explicit size keeps text after an
    // embedded null character.
    const std::string& text = json.get_ref<const std::string&>();
    value = QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void read(const In& json, ReadContext& context, QStringList& value)
{
    if (!json.is_array())
        context.fail("is not a list");
    // Old entries go first, so reading into a filled list replaces it rather than adding to it.
    value.clear();
    value.reserve(qsizetype(json.size()));
    for (const In& item : json)
        read(item, context, value.emplace_back());
}

void read(const In& json, ReadContext& context, std::vector<double>& value)
{
    if (!json.is_array())
        context.fail("is not a list");
    value.clear();
    for (const In& item : json)
        read(item, context, value.emplace_back());
}

} // namespace profilejson
