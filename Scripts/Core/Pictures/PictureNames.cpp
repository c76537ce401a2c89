/*
 * Turns orientation values, references to built-in pictures and contact or chat names into the
 * words, turns and file names that the picture store works with. fileName builds the prescribed
 * name of a kind, tests it with isPlainFileName and takesAnotherKindsFile, and falls back to the
 * hash from safeName when either test objects. isMessagePictureName applies the same plainness and
 * reservation tests to a stored message picture text. Apart from newPictureName, each result
 * depends on the arguments alone, so a name leads to the same file at every call.
 */
#include "Scripts/Core/Pictures/PictureNames.h"

#include "Scripts/Classes/Words.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUuid>

namespace pictureNames {

namespace {
const QLatin1String genericPrefix{"generic-"};
const QLatin1String bigSuffix{"_big"};
const QLatin1String chatPrefix{"chatContact_"};
const QLatin1String callerFile{"icPicture"};
const QLatin1String safePrefix{"safe-"};
// File names stay well below what any file system takes.
constexpr int longestFileName = 160;

bool isPlainFileName(const QString& name)
{
    static const QRegularExpression refused(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f\\x7f]"));
    // The limit counts UTF-8 bytes, not letters: 80 two-byte letters make 160 and pass, 81 make
    // 162 and fail.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(refused) && name.toUtf8().size() <= longestFileName;
}

// Names that belong to the profile store, to the wallpaper or to the safe names themselves.
bool isReserved(const QString& name)
{
    return name.startsWith(QLatin1String("data.phone")) || name == QLatin1String("Homescreen") ||
           name.startsWith(safePrefix);
}

QString safeName(Kind kind, const QString& name)
{
    // The kind's number goes into the hash, so one odd name used for a contact and for a chat gets
    // two files. Reordering Kind would therefore change the safe names and lose the files already
    // stored under them.
    const QByteArray tag = QByteArray::number(int(kind)) + '/' + name.toUtf8();
    return safePrefix + QString::fromLatin1(QCryptographicHash::hash(tag, QCryptographicHash::Sha1).toHex());
}

// Whether the prescribed file could be another kind's file: each kind has its own prefix or
// suffix, so a contact's name must not look like one.
bool takesAnotherKindsFile(Kind kind, const QString& name)
{
    switch (kind) {
    case Kind::Contact:
        // A contact called "Anna_big" would otherwise share the file of Anna's big picture, and
        // one named like a GUID could hit a message picture.
        return name == callerFile || name.endsWith(bigSuffix) || name.startsWith(chatPrefix) ||
               isGuid(name) || isReserved(name);
    case Kind::Big:
        // Big picture of "chatContact_Bob" would be "chatContact_Bob_big", which is also the
        // avatar file of a chat named "Bob_big".
        return name.startsWith(chatPrefix) || isReserved(name);
    case Kind::Chat:
    case Kind::Caller:
        return false;
    }
    return true;
}
} // namespace

QString orientationWord(int value)
{
    static const QLatin1String order[] = {words::up,           words::down,         words::left,
                                          words::right,        words::upMirrored,   words::downMirrored,
                                          words::leftMirrored, words::rightMirrored};
    // The position in the array is the stored value, so 4 gives words::upMirrored; the order must
    // not change.
    return value >= 0 && value < 8 ? QString(order[value]) : QString();
}

double turnFor(const QString& word)
{
    if (word == words::right)
        return -90;
    if (word == words::left)
        return 90;
    if (word == words::down)
        return 180;
    return 0;
}

int genericIndex(const QString& reference)
{
    static const QRegularExpression generic(QStringLiteral("^generic-([0-9]{1,6})$"));
    // "generic-12" gives 12. At most six digits are accepted, which keeps toInt within range, and
    // -1 means no match.
    const QRegularExpressionMatch match = generic.match(reference);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

bool isGeneric(const QString& reference)
{
    return reference.startsWith(genericPrefix) && genericIndex(reference) >= 0;
}

QString newPictureName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

bool isGuid(const QString& name)
{
    static const QRegularExpression guid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return guid.match(name).hasMatch();
}

bool isMessagePictureName(const QString& name)
{
    // A comma separates the pictures of a bundle and an underscore marks an older full path, so
    // neither may occur in a message picture name.
    return isPlainFileName(name) && !name.contains(QLatin1Char('_')) && !isReserved(name) &&
           name != callerFile && !name.contains(QLatin1Char(','));
}

QString fileName(Kind kind, const QString& name)
{
    QString prescribed;
    switch (kind) {
    case Kind::Contact:
        prescribed = name;
        break;
    case Kind::Big:
        prescribed = name + bigSuffix;
        break;
    case Kind::Chat:
        prescribed = chatPrefix + name;
        break;
    case Kind::Caller:
        return callerFile;
    }
    // Plainness is tested on the finished name, the clash on the bare one. A big picture for a
    // name of 157 bytes comes to 161 with its suffix and so gets the safe name.
    if (!isPlainFileName(prescribed) || takesAnotherKindsFile(kind, name))
        return safeName(kind, name);
    return prescribed;
}

} // namespace pictureNames
