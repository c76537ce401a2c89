/*
 * Turns a table of shots into PNG files. A test asks shotFolder() where to write, skips itself
 * when the answer is empty, and otherwise hands folder and table to takeShots(). That builds a
 * phone for each size, skin and shot, sets the skin, runs the shot's own steps and saves the
 * picture.
 */
#include "tests/look/ShotSheet.h"

#include "Scripts/Core/SkinHandler.h"
#include "app/Scene.h"

#include <QDir>
#include <gtest/gtest.h>

namespace testing_support {

QString shotFolder()
{
    const QString folder = qEnvironmentVariable("KESTRUNE_SCREENSHOTS");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

void takeShots(const QString& folder, std::span<const Shot> shots, const std::vector<QSize>& sizes)
{
    const QString only = qEnvironmentVariable("KESTRUNE_SHOT");
    for (const QSize size : sizes) {
        for (int skin : {0, 1}) {
            for (const Shot& shot : shots) {
                // Tested before the phone is built, so shots left out cost next to nothing. The
                // match is case-sensitive.
                if (!only.isEmpty() && !QString::fromLatin1(shot.name).contains(only))
                    continue;
                PhoneDriver phone({.size = size, .settingsJson = shot.settingsJson});
                // The skin is set before prepare(), so the screens it opens already have it.
                phone.scene().skinHandler().setActiveSkin(skin);
                phone.scene().skinHandler().ChangeSkin(skin);
                shot.prepare(phone);
                phone.advance(500);
                const QString file = QStringLiteral("%1/%2-%3-%4x%5.png")
                                         .arg(folder, QLatin1String(shot.name),
                                              skin ? QStringLiteral("light") : QStringLiteral("dark"))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(phone.screenshot(file)) << qPrintable(file);
            }
        }
    }
}

} // namespace testing_support
