#pragma once
// The key-value preference store of strings and integers, kept in "preferences.ini" in the data
// folder and written through, atomically, at every change.

#include <QMap>
#include <QString>

class Preferences {
public:
    explicit Preferences(const QString& dataDir);

    bool has(const QString& key) const { return m_values.contains(key); }
    QString string(const QString& key, const QString& fallback = {}) const;
    int integer(const QString& key, int fallback = 0) const;
    // Both give whether the value reached the disk; in memory it is set either way.
    bool setString(const QString& key, const QString& value);
    bool setInteger(const QString& key, int value);

private:
    bool flush() const;

    QString m_path;
    QMap<QString, QString> m_values;
};
