#pragma once
// The record of the screen on show, which the controller hides when another screen takes over,
// and the navigation bar's home button.

#include "Scripts/Classes/ChatHistory.h"
#include "Scripts/Core/ScreenSwitch.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>

class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(QString actNavMenu READ actNavMenu NOTIFY recordChanged)
    Q_PROPERTY(bool showNavigationBar READ showNavigationBar NOTIFY showNavigationBarChanged)
public:
    Navigation(ScreenSwitch& screens, bool logTrace, QObject* parent = nullptr);

    const QString& actNavMenu() const { return m_actNavMenu; }
    const QString& lastMenu() const { return m_lastMenu; }
    int lastNumber() const { return m_lastNumber; }
    bool showNavigationBar() const { return m_showNavigationBar; }
    void setShowNavigationBar(bool show);

    void NavigationStateChange(const QString& goToMenu, const ChatHistoryPtr& history = {});
    void RestoreLastMenu();
    // The middle button of the bar; the outer two have no action.
    Q_INVOKABLE void homeButton();

    // The history: under each key, the screen that was left and the chat passed with the change.
    const std::map<int, QString>& lastMenus() const { return m_lastMenus; }
    const std::map<int, ChatHistoryPtr>& lastChats() const { return m_lastChats; }

signals:
    void recordChanged();
    void showNavigationBarChanged();

private:
    ScreenSwitch& m_screens;
    bool m_logTrace;
    bool m_showNavigationBar = true;
    QString m_actNavMenu = QStringLiteral("HomeScreen");
    QString m_lastMenu;
    int m_lastNumber = 0;
    std::map<int, QString> m_lastMenus;
    std::map<int, ChatHistoryPtr> m_lastChats;
};
