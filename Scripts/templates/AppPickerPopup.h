#pragma once
// The app picker: one switch for each optional app of the home screen, written into its flag
// at once, so that both buttons of the popup only close it.

#include "Scripts/Core/PhoneState.h"
#include "Scripts/templates/MenuPopup.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class AppPickerPopup : public MenuPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(QAbstractListModel* apps READ apps CONSTANT)
public:
    struct Row {
        const char* objectName;
        const char* label;
        bool MainFields::*flag;
    };
    static const std::vector<Row>& rows();

    explicit AppPickerPopup(PhoneState& main, QObject* parent = nullptr);
    QAbstractListModel* apps() { return m_model; }

    Q_INVOKABLE void setApp(int row, bool on);

private:
    PhoneState& m_main;
    QAbstractListModel* m_model;
};
