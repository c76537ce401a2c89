#pragma once
// What a popup with rules of its own does when its Yes button is touched. The popup host keeps
// one for each popup that binds its own Yes; the view reads its other properties.

#include <QObject>

class MenuPopup : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void confirm() {}
    // The message editor is told which message it edits, once it is made.
    virtual void setPanel(int msgIndex) { Q_UNUSED(msgIndex) }
};
