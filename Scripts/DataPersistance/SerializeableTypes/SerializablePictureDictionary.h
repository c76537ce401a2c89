#pragma once
// A dictionary from a contact or chat name to a picture path or orientation word that keeps
// the order in which its keys were first added, as the profile file lists them.

#include <QHash>
#include <QList>
#include <QString>

class SerializablePictureDictionary {
public:
    bool contains(const QString& key) const { return m_index.contains(key); }
    QString value(const QString& key, const QString& fallback = {}) const;
    void set(const QString& key, const QString& value);
    bool remove(const QString& key);
    void clear();
    int size() const { return int(m_keys.size()); }
    const QList<QString>& keys() const { return m_keys; }

    bool operator==(const SerializablePictureDictionary& other) const;

private:
    QList<QString> m_keys;
    QHash<QString, QString> m_index;
};
