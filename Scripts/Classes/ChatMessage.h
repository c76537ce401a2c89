#pragma once
// One message of a chat, as stored in a profile and shown in a bubble.

#include <QString>

struct ChatMessage {
    QString message;
    int time = 0; // length of a voice message in seconds
    QString state;
    QString style;
    int curve = 0; // waveform of a voice message
    QString msgPicture;
    QString msgPictureOrientation;
    QString msgTime;
    QString timeColor;

    bool operator==(const ChatMessage&) const = default;
};
