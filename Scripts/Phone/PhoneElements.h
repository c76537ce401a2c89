#pragma once
// What the phone screen shows of its elements: which are switched on, the call's texts, the
// caller's pictures and the background's look. The phone's parts change it, the view draws it.

#include "Scripts/Core/Pictures/ShownPicture.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class PhoneElements : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the phone screen")
#define KESTRUNE_SHOWN(name) Q_PROPERTY(bool name MEMBER name NOTIFY changed)
    KESTRUNE_SHOWN(headerItems)
    KESTRUNE_SHOWN(infoPanel)
    KESTRUNE_SHOWN(buttonsPanel)
    KESTRUNE_SHOWN(callButton)
    KESTRUNE_SHOWN(endButton)
    KESTRUNE_SHOWN(buttonSpacer)
    KESTRUNE_SHOWN(numberpad)
    KESTRUNE_SHOWN(backButton)
    KESTRUNE_SHOWN(videoButton)
    KESTRUNE_SHOWN(callingDots)
    KESTRUNE_SHOWN(callingDotsSpacer)
    KESTRUNE_SHOWN(pictureMask)
    KESTRUNE_SHOWN(stateLine)
    KESTRUNE_SHOWN(lastCallsView)
    KESTRUNE_SHOWN(contactsView)
    KESTRUNE_SHOWN(tabBar)
    KESTRUNE_SHOWN(bottomSpacer)
    KESTRUNE_SHOWN(timerLabel)
#undef KESTRUNE_SHOWN
    // The info panel takes the number pad's place during a call.
    Q_PROPERTY(bool infoPanelTall MEMBER infoPanelTall NOTIFY changed)
    Q_PROPERTY(double bottomSpacerHeight MEMBER bottomSpacerHeight NOTIFY changed)
    Q_PROPERTY(QString callstateText MEMBER callstateText NOTIFY changed)
    Q_PROPERTY(QString callTimerText MEMBER callTimerText NOTIFY changed)
    Q_PROPERTY(ShownPicture profilePicture MEMBER profilePicture NOTIFY changed)
    // Off gives the circular picture the colour that hides it.
    Q_PROPERTY(bool profilePictureVisible MEMBER profilePictureVisible NOTIFY changed)
    Q_PROPERTY(Look backgroundLook MEMBER backgroundLook NOTIFY changed)
    Q_PROPERTY(ShownPicture backgroundPicture MEMBER backgroundPicture NOTIFY changed)
public:
    // The background: the call screen's tint over the wallpaper, the solid colour under a
    // full-screen caller picture, or the plain colour of a list tab in the dark or light skin.
    enum class Look { Normal, Solid, PlainDark, PlainLight };
    Q_ENUM(Look)

    using QObject::QObject;

    bool headerItems = true, infoPanel = true, buttonsPanel = true, callButton = true, endButton = false,
         buttonSpacer = false, numberpad = true, backButton = false, videoButton = false, callingDots = false,
         callingDotsSpacer = false, pictureMask = false, stateLine = false, lastCallsView = false,
         contactsView = false, tabBar = true, bottomSpacer = false, timerLabel = false;
    bool infoPanelTall = false;
    double bottomSpacerHeight = 0;
    QString callstateText;
    QString callTimerText = QStringLiteral("00:00:00");
    ShownPicture profilePicture;
    bool profilePictureVisible = false;
    Look backgroundLook = Look::Normal;
    ShownPicture backgroundPicture;

signals:
    // Emitted once after each change of one or more fields.
    void changed();
};
