/*
 * Reads the options from left to right and stops at the first fault, whose text stays in `error`.
 * Fields set before the fault keep their values, so the caller has to look at `error` before using
 * them. An option with a value takes it after an equals sign or from the next argument.
 */
#include "app/CommandLine.h"

#include <QRegularExpression>

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine line;
    // Argument 0 is the program itself.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // Captures the loop's index by reference: taking the next argument moves the loop past it,
        // so a value is not read again as an option.
        auto value = [&](const QString& name) -> QString {
            if (arg.startsWith(name + QLatin1Char('=')))
                return arg.mid(name.size() + 1);
            if (i + 1 < arguments.size())
                return arguments[++i];
            line.error = QStringLiteral("%1 needs a value").arg(name);
            return {};
        };
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            line.help = true;
        } else if (arg == QLatin1String("--version")) {
            line.version = true;
        } else if (arg == QLatin1String("--fullscreen")) {
            line.fullscreen = true;
        } else if (arg == QLatin1String("--data-dir") || arg.startsWith(QLatin1String("--data-dir="))) {
            line.dataDir = value(QStringLiteral("--data-dir"));
            // This text is for a value that is there but empty, as in "--data-dir=". The check of
            // `error` keeps the message about a missing value from being replaced.
            if (line.error.isEmpty() && line.dataDir.isEmpty())
                line.error = QStringLiteral("--data-dir needs a folder");
        } else if (arg == QLatin1String("--size") || arg.startsWith(QLatin1String("--size="))) {
            const QString text = value(QStringLiteral("--size"));
            // Two to five digits a side, so toInt cannot overflow. The anchors refuse anything
            // before or after the size.
            static const QRegularExpression pattern(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
            const auto match = pattern.match(text);
            if (line.error.isEmpty() && !match.hasMatch())
                line.error = QStringLiteral("--size takes WIDTHxHEIGHT in pixels, such as 1080x2400");
            else if (match.hasMatch()) {
                line.size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
                line.sizeGiven = true;
                // The pattern alone lets 100x100 through, so the minimum is checked on the
                // numbers: 240x320 passes, 239x320 does not.
                if (line.size.width() < 240 || line.size.height() < 320)
                    line.error = QStringLiteral("--size must be at least 240x320");
            }
        } else {
            line.error = QStringLiteral("unknown option %1").arg(arg);
        }
        if (!line.error.isEmpty())
            break;
    }
    return line;
}

QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage: kestrune [--data-dir DIR] [--size WxH] [--fullscreen] [--help] [--version]\n"
        "  --data-dir DIR  keep profiles, preferences, settings.json and the log in DIR\n"
        "  --size WxH      the phone's screen in pixels (default 1080x2400)\n"
        "  --fullscreen    use the whole display; its own pixels on a portrait display\n"
        "  --help          show this text\n"
        "  --version       show the version\n");
}
