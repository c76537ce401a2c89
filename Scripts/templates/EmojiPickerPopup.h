#pragma once
// The emoji picker: every emoji of the sheet in a grid; a touch appends that emoji's tag to the
// text of the message editor that opened it.

#include "Scripts/templates/MenuPopup.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class EmojiPickerPopup : public MenuPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(QStringList emojis READ emojis CONSTANT)
public:
    using MenuPopup::MenuPopup;

    QStringList emojis() const;
    // Where the tags go: the text field of the message editor.
    void setTarget(std::function<void(const QString&)> target) { m_target = std::move(target); }
    Q_INVOKABLE void choose(int index);

private:
    std::function<void(const QString&)> m_target;
};
