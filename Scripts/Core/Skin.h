/*
 * A plain value that is copied into QML, where its constant properties can be read but not
 * written.
 */
#pragma once
// The colours of one area of the phone in one design.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

struct Skin {
    Q_GADGET
    QML_VALUE_TYPE(skin)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor surfaceHigh MEMBER surfaceHigh CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor textSecondary MEMBER textSecondary CONSTANT)
    Q_PROPERTY(QColor divider MEMBER divider CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor accentInk MEMBER accentInk CONSTANT)
    Q_PROPERTY(QColor pressed MEMBER pressed CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
public:
    QString name;
    QColor background;
    QColor surface;     // cards, rows, keys
    QColor surfaceHigh; // raised parts: special keys, fields
    QColor text;
    QColor textSecondary;
    QColor divider;
    QColor accent;
    QColor accentInk;
    QColor pressed;

    // Equality looks at the name alone: two skins with the same name and different colours count
    // as equal. Every distinct set of colours therefore needs its own name, and a default-made
    // skin equals any other without one.
    bool operator==(const Skin& other) const { return name == other.name; }
};
