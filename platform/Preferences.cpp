#include "platform/Preferences.h"

#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
// Values are kept one to a line, so line breaks, blanks and the escape itself are escaped: a
// value comes back exactly as it was given, white space at either end included.
QString escape(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "!\"#$&'()*+,/:;<=>?@[\\]^`{|}~"));
}

QString unescape(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}
} // namespace

Preferences::Preferences(const QString& dataDir)
    : m_path(QDir(dataDir).filePath(QStringLiteral("preferences.ini")))
{
    QByteArray bytes;
    if (!QFileInfo::exists(m_path) || !files::readAll(m_path, bytes))
        return;
    for (QByteArray line : bytes.split('\n')) {
        // A carriage return at the end is an editor's line ending: the phone escapes its own.
        if (line.endsWith('\r'))
            line.chop(1);
        const int equals = line.indexOf('=');
        if (equals <= 0 || line.startsWith('['))
            continue;
        // The value is taken as it stands: a blank at its end may be part of it.
        m_values.insert(QString::fromUtf8(line.left(equals)).trimmed(),
                        unescape(QString::fromUtf8(line.mid(equals + 1))));
    }
}

QString Preferences::string(const QString& key, const QString& fallback) const
{
    return m_values.value(key, fallback);
}

int Preferences::integer(const QString& key, int fallback) const
{
    bool ok = false;
    const int value = m_values.value(key).toInt(&ok);
    return ok ? value : fallback;
}

bool Preferences::setString(const QString& key, const QString& value)
{
    m_values.insert(key, value);
    return flush();
}

bool Preferences::setInteger(const QString& key, int value)
{
    return setString(key, QString::number(value));
}

bool Preferences::flush() const
{
    QByteArray text = "[General]\n";
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        text += it.key().toUtf8() + '=' + escape(it.value()).toUtf8() + '\n';
    return bool(files::writeAtomically(m_path, text));
}
