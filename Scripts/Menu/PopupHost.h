#pragma once
// The menu's popups, stacked on one panel, the newest on top: ShowPopup makes one of a named
// type and binds its buttons to the caller's actions, PopupCancel removes the topmost. The
// panel takes every touch while it holds a popup.

#include "Scripts/templates/PopupStack.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

class PopupHost : public PopupStack {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    enum Role { TypeRole = Qt::UserRole + 1, TitleRole, TextRole, LogicRole };
    // Makes the rules of a popup that binds its own Yes; null for the others.
    using Factory = std::function<MenuPopup*(const QString& type, QObject* parent)>;

    static const QStringList types;

    explicit PopupHost(QObject* parent = nullptr);
    void setFactory(Factory factory) { m_factory = std::move(factory); }

    void ShowPopup(const QString& type, const QString& headLable, const QString& infoLable = {},
                   Action actionY = {}, Action actionN = {}, int msgIndex = 0) override;
    void PopupCancel() override;

    bool shown() const { return m_shown; }
    // The panel on its own, whatever it holds: the menu's switch of panels shows and hides it too.
    void setShown(bool shown);
    int count() const { return int(m_popups.size()); }
    QString topType() const override;
    MenuPopup* top() const override;

    // The touches on a popup's two buttons, by its row.
    Q_INVOKABLE void yes(int row);
    Q_INVOKABLE void no(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void shownChanged();

private:
    struct Popup {
        QString type, title, text;
        Action actionY, actionN;
        QPointer<MenuPopup> logic;
    };

    std::vector<Popup> m_popups;
    Factory m_factory;
    bool m_shown = false;
};
