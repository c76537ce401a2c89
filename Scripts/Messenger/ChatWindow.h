#pragma once
// The chat window: it plays one prepared chat on a copy of it, from a cursor that moves on as
// the operator reveals incoming messages and the actor sends outgoing ones, so that the stored
// chat never changes during a take.

#include "Scripts/Classes/ChatHistory.h"
#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/Pictures/ShownPicture.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/Messenger/ChatGallery.h"
#include "Scripts/Messenger/ChatRows.h"
#include "Scripts/Messenger/ChatWindowActions.h"
#include "Scripts/Messenger/KeyboardControl.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class DataPersistanceManager;
class Pictures;
class Navigation;
class SkinHandler;
class Tooltip;

class ChatWindow : public QObject, public ChatWindowActions {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the messenger")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString contactName READ contactName NOTIFY chatChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool statusDot READ statusDot NOTIFY statusChanged)
    Q_PROPERTY(ChatRows* rows READ rows CONSTANT)
    Q_PROPERTY(ChatGallery* gallery READ gallery CONSTANT)
    Q_PROPERTY(ShownPicture avatar READ avatar NOTIFY chatChanged)
    Q_PROPERTY(double historyBottom READ historyBottom NOTIFY placementChanged)
    Q_PROPERTY(QColor panelColor READ panelColor NOTIFY chatChanged)
    Q_PROPERTY(QColor fontColor READ fontColor NOTIFY chatChanged)
    Q_PROPERTY(QColor lastmsgFontColor READ lastmsgFontColor NOTIFY chatChanged)
    Q_PROPERTY(QColor historyBackgroundColor READ historyBackgroundColor NOTIFY chatChanged)
    Q_PROPERTY(double dateFontSize READ dateFontSize CONSTANT)
public:
    struct Peers {
        PhoneState& main;
        ScreenSwitch& screens;
        Navigation& navigation;
        STBar& statusBar;
        Tooltip& tooltip;
        const DataPersistanceManager& store;
        const SkinHandler& skinHandler;
        int screenHeight;
    };
    explicit ChatWindow(Peers peers, QObject* parent = nullptr);

    void attachKeyboard(KeyboardControl& keyboard) { m_keyboard = &keyboard; }
    void attachPictures(const Pictures& pictures);
    KeyboardControl* keyboard() const { return m_keyboard; }
    // The messages the notifications have revealed, which an "Empty Chat" opens with.
    void setNotifiedRows(std::function<int()> count) { m_notifiedRows = std::move(count); }

    // Opens the window on the stored chat of that name, built anew from a fresh copy.
    void newChatWindow(const QString& contactName);
    static ChatHistoryPtr MakeNewTmpHistory(const ChatHistory& history);
    void ReloadChatHistory();
    void deleteLastIncomingMessage();
    void ShowWritingBubble();
    void EndWritingBubble();
    // Removes every row and forgets the copy and the chat it was taken from.
    void clearHistory();
    // One step of the operator's M key while this window is on show: the next incoming
    // message, with the date row in front of it.
    void revealNext(const ChatHistory& active);
    static int getRandomWave();
    Q_INVOKABLE void back();

    // ChatWindowActions
    int actStartingMsg() const override { return m_cursor; }
    void setActStartingMsg(int cursor) override;
    bool AddMsg(const QString& msgState, const QString& msgStyle, bool autoMsg, int startInt, int vmTime,
                const QString& msg) override;
    void AddHistoryMessage(const QString& state, const QString& style, const QString& msgString,
                           int msgTime) override;
    void AdjustHistoryPanelHeight(bool force) override;

    bool shown() const { return m_shown; }
    void setShown(bool shown);
    QString contactName() const;
    ShownPicture avatar() const;
    QString statusText() const;
    bool statusDot() const;
    ChatRows* rows() { return &m_rows; }
    ChatGallery* gallery() { return &m_gallery; }
    // A tap on a picture of the message at that index of the copy.
    Q_INVOKABLE void openPicture(int copyIndex);
    double historyBottom() const { return m_historyBottom; }
    // The date rows' text: the operator menu's row text size, a little smaller.
    double dateFontSize() const
    {
        const double heading = m_p.screenHeight / 35;
        const double paragraph = heading - heading / 10;
        return (paragraph - paragraph / 10) / 1.3;
    }
    const ChatHistoryPtr& originalChatHistory() const { return m_original; }
    // A notification names the chat it played on; an opening names its own again.
    void setOriginalChatHistory(const ChatHistoryPtr& history) { m_original = history; }
    // The window's colours in the active design.
    QColor panelColor() const;
    QColor fontColor() const;
    QColor lastmsgFontColor() const;
    QColor historyBackgroundColor() const;
    const ChatHistoryPtr& edibleChatHistory() const { return m_copy; }

signals:
    void shownChanged();
    void chatChanged();
    void statusChanged();
    void placementChanged();
    // The bubble palette is to be built anew from the profile's colours.
    void colorsNeeded();

private:
    void build();
    // Draws a bubble of the take below the others.
    void PlaceNewMsg(const ChatMessage& msg, int copyIndex);
    ChatHistoryPtr storedChat(const QString& name) const;

    Peers m_p;
    KeyboardControl* m_keyboard = nullptr;
    const Pictures* m_pictures = nullptr;
    std::function<int()> m_notifiedRows = [] { return 0; };
    ChatRows m_rows;
    ChatGallery m_gallery;
    ChatHistoryPtr m_original;
    ChatHistoryPtr m_copy;
    int m_cursor = 0;
    bool m_shown = false;
    double m_startpoint = -1;
    double m_historyBottom = 0;
};
