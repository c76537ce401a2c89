/*
 * Keeps a numbered record of the menus left, each with the chat history passed along, so that the
 * last one can be shown again. NavigationStateChange only writes the record; homeButton and
 * RestoreLastMenu also switch the screens through ShowMenu.
 */
#include "Scripts/Shell/Navigation.h"

#include "platform/Log.h"

Navigation::Navigation(ScreenSwitch& screens, bool logTrace, QObject* parent)
    : QObject(parent), m_screens(screens), m_logTrace(logTrace)
{
}

void Navigation::setShowNavigationBar(bool show)
{
    if (m_showNavigationBar == show)
        return;
    m_showNavigationBar = show;
    emit showNavigationBarChanged();
}

void Navigation::NavigationStateChange(const QString& goToMenu, const ChatHistoryPtr& history)
{
    m_lastMenu = m_actNavMenu;
    m_lastMenus[m_lastNumber] = m_actNavMenu;
    m_lastChats[m_lastNumber] = history;
    m_actNavMenu = goToMenu;
    ++m_lastNumber;
    if (m_logTrace)
        logs::message(QStringLiteral("Von ") + m_lastMenu + QStringLiteral(" ---> nach ") + goToMenu);
    emit recordChanged();
}

void Navigation::RestoreLastMenu()
{
    // The counter points past the newest entry, so with 3 the menu to restore is under 2.
    const int key = m_lastNumber - 1;
    if (key < 0 || !m_lastMenus.contains(key)) {
        logs::message(QStringLiteral("No Last Menus!"));
        return;
    }
    const QString restored = m_lastMenus[key];
    m_screens.ShowMenu(m_actNavMenu, false);
    m_screens.ShowMenu(restored, true, m_lastChats[key]);
    m_lastMenus.erase(key);
    m_lastChats.erase(key);
    logs::message(QStringLiteral("Number: ") + QString::number(m_lastNumber));
    logs::message(QStringLiteral("Von ") + m_actNavMenu + QStringLiteral(" --> ") + restored);
}

void Navigation::homeButton()
{
    // The current menu must be hidden first, because the next call overwrites m_actNavMenu with
    // the home screen.
    m_screens.ShowMenu(m_actNavMenu, false);
    NavigationStateChange(QStringLiteral("HomeScreen"));
    m_screens.ShowMenu(QStringLiteral("HomeScreen"), true);
}
