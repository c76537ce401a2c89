#pragma once
// The fill popup of the chat store: 2 to 10 generated chats, appended after the others.

#include "Scripts/templates/MenuPopup.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

class PreMessages;
class Tooltip;

class NewChatsPopup : public MenuPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(int amount READ amount NOTIFY changed)
    Q_PROPERTY(QString amountLabel READ amountLabel NOTIFY changed)
public:
    NewChatsPopup(PreMessages& preMessages, Tooltip& tooltip, std::function<void()> close,
                  QObject* parent = nullptr);

    int amount() const { return m_amount; }
    QString amountLabel() const { return QStringLiteral("Anzahl neuer Chats: ") + QString::number(m_amount); }

    // The slider's position, its fraction dropped.
    Q_INVOKABLE void setAmount(double value);
    void confirm() override;

signals:
    void changed();

private:
    PreMessages& m_preMessages;
    Tooltip& m_tooltip;
    std::function<void()> m_close;
    int m_amount = 2;
};
