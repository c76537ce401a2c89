#pragma once
// The popup that fills the call list: how many calls, on which day (or a random day each), of
// which kind (or a random kind each), and for whom: one named caller, or random callers known
// by their number only, by name and number, or both.

#include "Scripts/Core/Tooltip.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/templates/MenuPopup.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class NewLastCallsPopup : public MenuPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(int amount READ amount NOTIFY changed)
    Q_PROPERTY(int day READ day NOTIFY changed)
    Q_PROPERTY(int type READ type NOTIFY changed)
    Q_PROPERTY(QString amountLabel READ amountLabel NOTIFY changed)
    Q_PROPERTY(QString dayLabel READ dayLabel NOTIFY changed)
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY changed)
    Q_PROPERTY(bool singleContact READ singleContact NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY changed)
    Q_PROPERTY(bool unknownContacts READ unknownContacts WRITE setUnknownContacts NOTIFY changed)
    Q_PROPERTY(bool knownContacts READ knownContacts WRITE setKnownContacts NOTIFY changed)
public:
    struct Peers {
        LastCalls& lastCalls;
        Tooltip& tooltip;
        std::function<QString()> randomNumber;
        std::function<void()> close;
    };
    static const QStringList sliderDaysStrings;
    static const QStringList sliderTypeStrings;
    // The generators' words for a random day and a random kind.
    static constexpr int randomDay = 8;

    explicit NewLastCallsPopup(Peers peers, QObject* parent = nullptr);

    int amount() const { return m_amount; }
    int day() const { return m_day; }
    int type() const { return m_type; }
    QString amountLabel() const;
    QString dayLabel() const;
    QString typeLabel() const;
    bool singleContact() const { return m_single; }
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString number() const { return m_number; }
    void setNumber(const QString& number);
    bool unknownContacts() const { return m_unknown; }
    void setUnknownContacts(bool on);
    bool knownContacts() const { return m_known; }
    void setKnownContacts(bool on);
    // What the generators are given.
    int sliderDaysValue() const { return m_randDays ? randomDay : m_day; }
    QString sliderTypeValue() const;

    // Slider positions, their fractions dropped.
    Q_INVOKABLE void setAmount(double value);
    Q_INVOKABLE void setDay(double value);
    Q_INVOKABLE void setType(double value);
    Q_INVOKABLE void randomDays();
    Q_INVOKABLE void randomType();
    Q_INVOKABLE void Switch(bool isSingle);
    Q_INVOKABLE void randomNumber();
    void confirm() override { SaveLastCalls(); }
    void SaveLastCalls();

signals:
    void changed();

private:
    Peers m_peers;
    int m_amount = 1;
    int m_day = 0;
    int m_type = 0;
    bool m_randDays = false;
    bool m_randType = false;
    bool m_single = true;
    QString m_name, m_number;
    bool m_unknown = false, m_known = false;
};
