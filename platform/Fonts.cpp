#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

namespace fonts {
void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const char* file : {"Roboto-Regular.ttf", "Roboto-Medium.ttf", "Roboto-Light.ttf",
                             "MaterialIcons-Regular.ttf", "NotoColorEmoji.ttf"}) {
        // An uncompressed font is handed over where it lies in the program, not copied: the
        // emoji font is ten megabytes, of which the type system reads only what it draws.
        const QResource font(QStringLiteral(":/fonts/") + QLatin1String(file));
        if (font.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), qsizetype(font.size())));
        else
            QFontDatabase::addApplicationFontFromData(font.uncompressedData());
    }
    QFont::insertSubstitution(QStringLiteral("Roboto"), QStringLiteral("Noto Color Emoji"));
    QFont base(QStringLiteral("Roboto"));
    QGuiApplication::setFont(base);
}
} // namespace fonts
