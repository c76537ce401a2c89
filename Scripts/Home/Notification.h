#pragma once
// Turns a missed call and the next incoming message of the active chat into what a phone shows
// for them: the counters of the badges and the status bar, a card under the big clock and a
// vibration. A tap on a card opens the call list or the chat. It also keeps how far the
// notified messages reach, so that the chat window opens there.

#include "Scripts/Classes/ChatHistory.h"
#include "Scripts/Home/NotificationCards.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

class Chat;
class HomeScreen;
class PhoneState;
class Pictures;
class ScreenSwitch;
class STBar;
class Vibration;

class Notification : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(NotificationCards* cards READ cards CONSTANT)
public:
    struct Peers {
        PhoneState& main;
        ScreenSwitch& screens;
        Chat& chat;
        HomeScreen& homeScreen;
        STBar& sTBar;
        Vibration& vibration;
    };
    explicit Notification(Peers peers, QObject* parent = nullptr);
    // The picture store comes later than the home screen; until then cards show the app's icon.
    void attachPictures(const Pictures& pictures) { m_pictures = &pictures; }

    NotificationCards* cards() { return &m_cards; }

    // A call that rang out unanswered.
    void NewCallNote(const QString& contactName, const QString& contactNumber);
    // The next incoming message of `history` after those on show or notified.
    void NewMsgNote(const ChatHistoryPtr& history);
    // Every card goes; the counters stay.
    void ClearNotifications();
    // A take starts again: every card goes, and the next message is counted from the active
    // chat's starting message.
    void NewTake();
    void ClearChatNotifications();
    void ClearPhoneNotification();
    // A tap on the card in that row.
    Q_INVOKABLE void open(int row);
    // The lines of the missed-call box that the home screen offers.
    QStringList missedCallBox() const;

    // Name and number of every missed call.
    QStringList callName, callNumber;
    // A new message's vibration: waits and buzzes in milliseconds.
    std::vector<qint64> msgNotepattern{100, 200, 100, 200};
    // The rows of the active chat that notifications have used since the last reset, and those
    // they have revealed beyond its starting message, date rows included.
    int msgCounter = 0;
    int msgIndicator = 0;

private:
    // The chat as the chat window's copy numbers it: an "Empty Chat" has an invisible
    // placeholder first, so that its message i is row i + 1.
    struct CopyRows {
        const ChatHistory& chat;
        int lead() const { return chat.isEmpty ? 1 : 0; }
        int count() const { return int(chat.history.size()) + lead(); }
        const ChatMessage& operator[](int row) const { return chat.history[std::size_t(row - lead())]; }
    };
    void count(int rows, int cursor);
    void newChatCard(const ChatHistoryPtr& history);
    void newCallCard(const QString& name);
    void replace(NotificationCards::Kind kind);

    Peers m_p;
    const Pictures* m_pictures = nullptr;
    NotificationCards m_cards;
};
