// The text of a data file: UTF-8 without a byte-order mark, scrambled or plain.

#include "Scripts/DataPersistance/FileDataHandler.h"

#include "Scripts/DataPersistance/ProfileJson.h"

#include <QStringDecoder>

namespace {
const QByteArray utf8Bom("\xEF\xBB\xBF");
} // namespace

GameDataPtr FileDataHandler::parse(const QByteArray& bytes, QString& error) const
{
    QByteArray text = bytes.startsWith(utf8Bom) ? bytes.sliced(utf8Bom.size()) : bytes;
    if (m_useEncryption) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        const QString scrambled = decoder.decode(text);
        if (decoder.hasError()) {
            error = QStringLiteral("The file is not UTF-8 text");
            return {};
        }
        text = EncryptDecrypt(scrambled).toUtf8();
    }
    ProfileJson::ReadResult result =
        ProfileJson::read(std::string_view(text.constData(), std::size_t(text.size())), m_defaults);
    error = result.error;
    return std::move(result.data);
}

FileResult FileDataHandler::write(const GameData& data, const QString& path) const
{
    QByteArray text = ProfileJson::write(data);
    if (m_useEncryption)
        text = EncryptDecrypt(QString::fromUtf8(text)).toUtf8();
    return files::writeAtomically(path, text);
}

QString FileDataHandler::EncryptDecrypt(const QString& data) const
{
    const qsizetype wordLength = m_encryptionCodeWord.size();
    if (wordLength == 0)
        return data;
    QString result(data.size(), Qt::Uninitialized);
    const QChar* from = data.constData();
    const QChar* word = m_encryptionCodeWord.constData();
    QChar* to = result.data();
    // The code word's letters lie below U+0400, so a surrogate stays a surrogate of the same half
    // and the scrambled text goes through UTF-8 unchanged.
    for (qsizetype i = 0; i < data.size(); ++i)
        to[i] = QChar(char16_t(from[i].unicode() ^ word[i % wordLength].unicode()));
    return result;
}
