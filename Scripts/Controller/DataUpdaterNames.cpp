/*
 * Recognises old picture names with two pairs of patterns: whole names for scanning folders, and
 * name endings for the paths in messages.
 */
#include "Scripts/Controller/DataUpdaterNames.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {
const QRegularExpression singleFile(QStringLiteral("^[a-zA-Z]+_[a-zA-Z]+_\\d+$"));
const QRegularExpression bundleFile(QStringLiteral("^[a-zA-Z]+_[a-zA-Z]+_\\d+_\\d$"));
// "/p/Img_Bob_12" yields "Img_Bob_12", but "/p/Img_Bob_12_0" yields nothing here and matches only
// bundleEnd. Both need the digits at the very end, so a path with an extension gives "".
const QRegularExpression singleEnd(QStringLiteral("([a-zA-Z]+_[a-zA-Z]+_\\d+)$"));
const QRegularExpression bundleEnd(QStringLiteral("([a-zA-Z]+_[a-zA-Z]+_\\d+_\\d)$"));

QString firstMatch(const QRegularExpression& expression, const QString& text)
{
    const QRegularExpressionMatch match = expression.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}
} // namespace

namespace legacyNames {

bool isPictureFile(const QString& fileName)
{
    const QString name = QFileInfo(fileName).completeBaseName();
    return singleFile.match(name).hasMatch() || bundleFile.match(name).hasMatch();
}

QString ofPicture(const QString& msgPicture)
{
    return firstMatch(singleEnd, msgPicture);
}

QString ofBundlePart(const QString& part)
{
    return firstMatch(bundleEnd, part);
}

} // namespace legacyNames
