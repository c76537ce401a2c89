#pragma once
// The sample data for trying the phone out: at every start it can fill the active profile with
// a chat holding every kind of message, a caller picture, a contact with a picture and a home
// wallpaper, each chosen by a switch of the settings file. What an earlier start made is
// replaced, not added to again.

#include "Scripts/Classes/ChatHistory.h"

#include <QString>

#include <vector>

class BackgroundHandler;
class Chat;
class ContactBook;
class DataPersistanceManager;
class PhoneState;
class Pictures;
class Preferences;
class PreMessages;

class TestforVessik {
public:
    struct Switches {
        bool setChat = false;
        bool setICPicture = false;
        bool addContact = false;
        bool setBGPicture = false;
        bool setPictureBundle = false;
    };
    struct Peers {
        PhoneState& main;
        Preferences& preferences;
        DataPersistanceManager& store;
        PreMessages& preMessages;
        Pictures& pictures;
        Chat& chat;
        ContactBook& contactBook;
        BackgroundHandler& backgroundHandler;
    };
    static inline const QString chatName = QStringLiteral("TestChatContact");
    static inline const QString contactName = QStringLiteral("Test Contact");

    TestforVessik(Peers peers, Switches switches) : m_p(peers), m_switches(switches) {}

    void start();
    void createTestChat();
    void SetICProfilePicture();
    void AddContact();
    void SetBGPicture();

    // Writes one of the sample pictures as a PNG file into the profile folder, under its own
    // name; "" when it could not be written.
    QString SavePictureToPath(const QString& sample);
    // Adds a picture file to a bundle message of the chat under the chat's own picture names.
    void SaveBundlePicture(const ChatHistory& history, int msgIndex, ChatMessage& message,
                           const QString& path, const QString& orientation);

private:
    void appendPictures(ChatHistory& chat);
    void appendBundles(ChatHistory& chat);
    // Lets go of the pictures of a chat an earlier start made; the next save takes those files
    // that the profile no longer names.
    void releasePictures(ChatHistory& old);

    Peers m_p;
    Switches m_switches;
};
