/*
 * Holds the amount and the picture switch for the view and hands both to the contact book when
 * confirmed. The view reads them as properties that share one change signal. The amount has no
 * property setter: the slider calls setAmount, which brings its position into range first.
 */
#pragma once
// The fill popup of the phone book: 2 to 10 generated contacts with mobile numbers, with or
// without generated pictures.

#include "Scripts/Core/Tooltip.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/templates/MenuPopup.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

class NewContactsPopup : public MenuPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(int amount READ amount NOTIFY changed)
    Q_PROPERTY(QString amountLabel READ amountLabel NOTIFY changed)
    Q_PROPERTY(bool withPictures READ withPictures WRITE setWithPictures NOTIFY changed)
public:
    NewContactsPopup(ContactBook& contactBook, Tooltip& tooltip, std::function<void()> close,
                     QObject* parent = nullptr);

    int amount() const { return m_amount; }
    QString amountLabel() const
    {
        return QStringLiteral("Anzahl neuer Kontakte: ") + QString::number(m_amount);
    }
    bool withPictures() const { return m_withPictures; }
    void setWithPictures(bool on);

    // The slider's position, its fraction dropped.
    Q_INVOKABLE void setAmount(double value);
    void confirm() override;

signals:
    void changed();

private:
    // Borrowed, like the tooltip: both must outlive the popup.
    ContactBook& m_contactBook;
    Tooltip& m_tooltip;
    std::function<void()> m_close;
    // The lower bound that setAmount clamps to, so the label is right before the slider is
    // touched.
    int m_amount = 2;
    bool m_withPictures = false;
};
