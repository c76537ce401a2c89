// The settings' scrambling reaches the profile files of the whole phone.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "tests/DataPersistance/ProfileSamples.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace testing_support;

// With scrambling on, a profile file is no plain text; undone with the settings' code word it is
// the profile, and the phone reads it back after a restart.
TEST(ScrambledProfile, TheSettingsCodeWordScramblesTheFile)
{
    const QString word = QStringLiteral("Kormat");
    PhoneDriver phone({.settingsJson = R"({"useEncryption": true, "encryptionCodeWord": "Kormat"})"});
    phone.scene().main().set(&MainFields::statusString, QStringLiteral("Dreh 7"));
    ASSERT_TRUE(phone.scene().store().SaveProfile());

    const QString scrambled =
        QString::fromUtf8(samples::readFile(phone.path(QStringLiteral("Default/data.phone"))));
    EXPECT_FALSE(scrambled.contains(QStringLiteral("statusString")));
    QString text = scrambled;
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(text[i].unicode() ^ word[i % word.size()].unicode()));
    const auto json = nlohmann::json::parse(text.toStdString(), nullptr, false);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json.value("statusString", std::string()), "Dreh 7");

    phone.restart();
    EXPECT_EQ(phone.scene().main().statusString, QStringLiteral("Dreh 7"));
}
