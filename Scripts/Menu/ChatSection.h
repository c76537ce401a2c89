#pragma once
// The Chat section's options: message vibration, chat notifications, frameless pictures,
// message times and the bubble colours. The vibration is only for notified messages, so it is
// locked and off while notifications are off.

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Menu/PopupHost.h"
#include "Scripts/templates/BubbleColorPicker.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ChatSection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(BubbleColorPicker* bubbleColors READ bubbleColors CONSTANT)
public:
    ChatSection(PhoneState& main, PopupHost& popups, QObject* parent = nullptr);

    BubbleColorPicker* bubbleColors() { return &m_bubbleColors; }

    // The section's refresh: a vibration left on from a profile without notifications goes off.
    void refresh();

    Q_INVOKABLE void setMsgVibration(bool on);
    Q_INVOKABLE void setNotifications(bool on);
    Q_INVOKABLE void setMsgTimes(bool on);
    Q_INVOKABLE void addColor();

private:
    PhoneState& m_main;
    PopupHost& m_popups;
    BubbleColorPicker m_bubbleColors;
};
