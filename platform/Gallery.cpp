#include "platform/Gallery.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>

Gallery::Gallery(QObject* parent) : QObject(parent) {}

Gallery::Request Gallery::request()
{
    const Request request = m_next++;
    m_pending.push_back(request);
    if (m_pending.size() == 1)
        open();
    return request;
}

bool Gallery::pending(Request request) const
{
    return std::find(m_pending.begin(), m_pending.end(), request) != m_pending.end();
}

void Gallery::open()
{
    setChoosing(true);
}

void Gallery::setChoosing(bool choosing)
{
    if (m_choosing == choosing)
        return;
    m_choosing = choosing;
    emit choosingChanged();
}

// A content address (what a phone's gallery gives) is read through the platform's file access
// into a file of our own, so that every reader afterwards sees a plain path.
QString Gallery::localFile(const QUrl& choice)
{
    if (choice.isLocalFile())
        return choice.toLocalFile();
    const QString address =
        choice.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + choice.path() : choice.toString();
    QFile source(address);
    if (!m_copies)
        m_copies = std::make_unique<QTemporaryDir>();
    if (!m_copies->isValid() || !source.open(QIODevice::ReadOnly))
        return {};
    QFile copy(m_copies->filePath(QStringLiteral("picked-%1").arg(++m_copied)));
    const QByteArray bytes = source.readAll();
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size())
        return {};
    return copy.fileName();
}

void Gallery::answer(const QUrl& choice)
{
    if (m_pending.empty())
        return;
    const Request request = m_pending.front();
    m_pending.pop_front();
    // The next request, if any, gets a dialog of its own.
    setChoosing(false);
    const QString path = localFile(choice);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (path.isEmpty() || !reader.canRead() || !reader.size().isValid())
        emit refused(request);
    else
        emit picked(request, path, orientationOf(path));
    if (!m_pending.empty())
        open();
}

void Gallery::dismiss()
{
    const std::deque<Request> ended = std::exchange(m_pending, {});
    setChoosing(false);
    for (Request request : ended)
        emit dismissed(request);
}

int Gallery::orientationOf(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // The EXIF orientations 1 to 8 as the words' order: UP, DOWN, LEFT, RIGHT and mirrored.
    switch (reader.transformation()) {
    case QImageIOHandler::TransformationRotate180:
        return 1;
    case QImageIOHandler::TransformationRotate270:
        return 2;
    case QImageIOHandler::TransformationRotate90:
        return 3;
    case QImageIOHandler::TransformationMirror:
        return 4;
    case QImageIOHandler::TransformationFlip:
        return 5;
    case QImageIOHandler::TransformationFlipAndRotate90:
        return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return 7;
    default:
        return 0;
    }
}
