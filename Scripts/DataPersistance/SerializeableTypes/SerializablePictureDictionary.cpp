/*
 * Keeps the keys' order in a list and their values in a hash, changing both together so that they
 * hold the same keys.
 */
#include "Scripts/DataPersistance/SerializeableTypes/SerializablePictureDictionary.h"

QString SerializablePictureDictionary::value(const QString& key, const QString& fallback) const
{
    return m_index.value(key, fallback);
}

void SerializablePictureDictionary::set(const QString& key, const QString& value)
{
    // Setting a known key again replaces its value but keeps its place.
    if (!m_index.contains(key))
        m_keys.append(key);
    m_index.insert(key, value);
}

bool SerializablePictureDictionary::remove(const QString& key)
{
    if (!m_index.remove(key))
        return false;
    m_keys.removeOne(key);
    return true;
}

void SerializablePictureDictionary::clear()
{
    m_keys.clear();
    m_index.clear();
}

bool SerializablePictureDictionary::operator==(const SerializablePictureDictionary& other) const
{
    // The same pairs added in another order compare unequal.
    return m_keys == other.m_keys && m_index == other.m_index;
}
