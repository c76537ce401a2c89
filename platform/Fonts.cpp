#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace fonts {
void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const char* file : {"Roboto-Regular.ttf", "Roboto-Medium.ttf", "Roboto-Light.ttf",
                             "MaterialIcons-Regular.ttf", "NotoColorEmoji.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(file));
    QFont::insertSubstitution(QStringLiteral("Roboto"), QStringLiteral("Noto Color Emoji"));
    QFont base(QStringLiteral("Roboto"));
    QGuiApplication::setFont(base);
}
} // namespace fonts
