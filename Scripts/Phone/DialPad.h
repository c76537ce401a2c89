#pragma once
// The number line and the keys that type into it: the twelve keys add their character, the
// back key takes the last one away, and the back and video keys show while a number is typed.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class DialPad : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the phone screen")
    Q_PROPERTY(QString callNumberString READ callNumberString NOTIFY numberChanged)
public:
    using QObject::QObject;

    const QString& callNumberString() const { return m_number; }
    void setNumber(const QString& number);
    void clear() { setNumber({}); }

    // A key of the pad: "0" to "9", "*" or "#".
    Q_INVOKABLE void press(const QString& key);
    Q_INVOKABLE void back();

    // The star's speed dial: the favourite's number n from the digits after a leading "*", or
    // -1 when the number does not begin with "*", has no digits there or n does not fit.
    static qint64 speedDialIndex(const QString& number);

signals:
    void numberChanged();

private:
    QString m_number;
};
