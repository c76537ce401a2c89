#pragma once
// A picture file's bytes on their way from a worker to the picture caches; never stored.

#include <QByteArray>
#include <QString>

struct RawImageData {
    QString key;
    QByteArray bytes;
};

struct RawChatMsgImageData {
    QString key;
    QByteArray bytes;
    QString orientation;
};
