#pragma once
// The home screen: the grid of app buttons with their unread badges, and what a touch on each
// opens. The grid shows the four fixed apps in the bottom row and the switched-on apps in rows
// that grow upward.

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/Home/AppTable.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/STBar.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class Chat;
class DataPersistanceManager;

class HomeScreen : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(bool showHomescreen READ showHomescreen NOTIFY showHomescreenChanged)
    Q_PROPERTY(int rows READ rows NOTIFY layoutChanged)
    // The badges drawn over the grid's own while the home screen shows: "" for none.
    Q_PROPERTY(QString overlayCall READ overlayCall NOTIFY overlayChanged)
    Q_PROPERTY(QString overlayMessage READ overlayMessage NOTIFY overlayChanged)
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        LabelRole,
        TopRole,
        BottomRole,
        GlyphRole,
        BadgeRole,
        RowRole,
        ColumnRole
    };
    static constexpr int columns = 4;

    struct Peers {
        PhoneState& main;
        ScreenSwitch& screens;
        Navigation& navigation;
        STBar& sTBar;
        DataPersistanceManager& store;
        Chat& chat;
    };
    explicit HomeScreen(Peers peers, QObject* parent = nullptr);

    bool showHomescreen() const { return m_showHomescreen; }
    void setShowHomescreen(bool show);
    int rows() const { return m_rows; }
    QString overlayCall() const;
    QString overlayMessage() const;

    void createAppButtons(const QString& silentmode);
    void UpdateInboxNotes();
    // The optional apps in a fixed order, for a shuffle that the phone offers but never runs.
    void RandomizeAppButtons();
    const std::vector<const AppEntry*>& ABList() const { return m_abList; }
    // A touch on the app of that object name.
    Q_INVOKABLE void tap(const QString& objectName);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void showHomescreenChanged();
    void layoutChanged();
    void overlayChanged();
    // The chat icon opened the chat that notifications announced.
    void notifiedChatOpened();
    // The phone icon was touched with missed calls announced.
    void missedCallsSeen();
    // The settings or clock icon read the stored profile again.
    void profileReloaded();
    // The clock icon started the take again: the notifications so far are forgotten.
    void takeStartedAgain();
    // The camera icon was touched while the camera app works.
    void cameraRequested();

private:
    struct Shown {
        const AppEntry* app;
        QString badge;
        int row, column;
    };
    QString badgeFor(const AppEntry& app) const;
    void openPhone();
    void openChat();
    void openNotifiedChat(const ChatHistory& chat);
    void openSettings();
    void reloadFromClock();

    Peers m_peers;
    std::vector<Shown> m_shown;
    std::vector<const AppEntry*> m_abList;
    int m_rows = 1;
    bool m_showHomescreen = true;
};
