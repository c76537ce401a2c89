#pragma once
// The three tabs at the foot of the phone screen (dial pad, call list, contacts) and the
// colours of the screen's texts: white over the call screen's background, or the plain colours
// of the skin on the list tabs.

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class PhoneElements;
class SkinHandler;
class STBar;

class PhoneTabs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the phone screen")
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    Q_PROPERTY(QList<QColor> tabColors READ tabColors NOTIFY changed)
    Q_PROPERTY(int markedTab READ markedTab NOTIFY changed)
public:
    static const QColor white, black, activeBtnColor;

    PhoneTabs(PhoneElements& elements, const SkinHandler& skins, STBar& sTBar, QObject* parent = nullptr);

    void SetMenuBtns(int actMenu);
    void changeColor(const QString& state);

    // The tab last chosen with a tab button: 1 dial pad, 2 call list, 3 contacts.
    int activeMenu = 1;

    QColor textColor() const { return m_textColor; }
    QList<QColor> tabColors() const { return m_tabColors; }
    int markedTab() const { return m_marked; }

signals:
    void changed();

private:
    PhoneElements& m_elements;
    const SkinHandler& m_skins;
    STBar& m_sTBar;
    QColor m_textColor = white;
    QColor m_inactiveBtnColor = white;
    QList<QColor> m_tabColors{activeBtnColor, white, white};
    int m_marked = 1;
};
