#pragma once
// The scene's switches and addresses: built-in values, overridden by an optional
// "settings.json" in the data folder. Every key is known and typed, so a typing error in the
// file stops the start instead of quietly keeping a built-in value.

#include <QString>

#include <optional>

struct Settings {
    bool useEncryption = false;
    QString encryptionCodeWord = QStringLiteral("Vireto");
    QString lsPassword = QStringLiteral("5860");
    QString serverUrl;
    QString siteUrl;
    bool emojisEnabled = true;
    bool cameraEnabled = true;
    bool debugConsole = false;
    bool updateMsgTimes = true;
    bool showLog = false;
    bool logTrace = false; // every change of the screen record is logged
    bool LogTrace = false; // the proximity sensor logs its distance in every frame of a call
    // The sample data that a start puts into the active profile.
    bool setChat = false;
    bool setICPicture = false;
    bool addContact = false;
    bool setBGPicture = false;
    bool setPictureBundle = false;

    // Reads `path` over the built-in values. A missing file is no fault; anything else that is
    // not a JSON object of known keys and types gives the reason.
    static std::optional<QString> load(const QString& path, Settings& settings);
};
