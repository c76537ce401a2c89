#pragma once
// The menu's popups, stacked, as a popup that opens another one over itself sees them: it asks
// what lies on top, shows one and closes the topmost, and hears the stack change as a list.

#include "Scripts/templates/MenuPopup.h"

#include <QAbstractListModel>

#include <functional>

class PopupStack : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    using Action = std::function<void()>;

    virtual void ShowPopup(const QString& type, const QString& headLable, const QString& infoLable = {},
                           Action actionY = {}, Action actionN = {}, int msgIndex = 0) = 0;
    virtual void PopupCancel() = 0;
    virtual QString topType() const = 0;
    virtual MenuPopup* top() const = 0;
};
