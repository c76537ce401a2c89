#pragma once
// A picture as a view shows it: where the view gets it, how far it turns it to stand upright
// and how large it is unturned. A view turns clockwise, so it sets its rotation to -turn.

#include <QSize>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

struct ShownPicture {
    Q_GADGET
    QML_VALUE_TYPE(shownPicture)
    Q_PROPERTY(QUrl source MEMBER source)
    Q_PROPERTY(double turn MEMBER turn)
    Q_PROPERTY(QSize size MEMBER size)
    Q_PROPERTY(QUrl rounded READ rounded)
public:
    QUrl source;
    double turn = 0; // counter-clockwise degrees
    QSize size;

    bool isNull() const { return source.isEmpty(); }
    // The place the picture takes upright when its unturned side is scaled to `width`; empty
    // when its size is not known.
    Q_INVOKABLE QSizeF boxAtWidth(double width) const;
    // The same picture cut round by the store, made once; empty without a picture.
    QUrl rounded() const;
    bool operator==(const ShownPicture&) const = default;
};
