#include "platform/Preferences.h"

#include <QDir>

Preferences::Preferences(const QString& dataDir)
    : m_store(QDir(dataDir).filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat)
{
    m_store.setAtomicSyncRequired(true);
}

bool Preferences::has(const QString& key) const
{
    return m_store.contains(key);
}

QString Preferences::string(const QString& key, const QString& fallback) const
{
    return m_store.value(key, fallback).toString();
}

int Preferences::integer(const QString& key, int fallback) const
{
    bool ok = false;
    const int value = m_store.value(key, fallback).toInt(&ok);
    return ok ? value : fallback;
}

bool Preferences::setString(const QString& key, const QString& value)
{
    m_store.setValue(key, value);
    return flush();
}

bool Preferences::setInteger(const QString& key, int value)
{
    m_store.setValue(key, value);
    return flush();
}

bool Preferences::flush()
{
    m_store.sync();
    return m_store.status() == QSettings::NoError;
}
