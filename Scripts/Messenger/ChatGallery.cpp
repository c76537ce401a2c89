#include "Scripts/Messenger/ChatGallery.h"

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Messenger/GalleryPages.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/STBar.h"
#include "platform/Log.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

ChatGallery::ChatGallery(PhoneState& main, Navigation& navigation, STBar& statusBar, QObject* parent)
    : QAbstractListModel(parent), m_main(main), m_navigation(navigation), m_statusBar(statusBar)
{
}

void ChatGallery::getHistoryImages(const ChatHistory& history, int cursor)
{
    beginResetModel();
    m_labels.clear();
    m_pages.clear();
    m_words.clear();
    // Every kept message picture of the profile is looked up in this chat, in the order in
    // which they were kept; each takes one page at most.
    const QStringList keys = m_pictures ? m_pictures->ChatMsgPicturesOrientations.keys() : QStringList();
    for (const QString& key : keys) {
        const GalleryPages::Lookup found = GalleryPages::find(history, cursor, key);
        logs::message(QStringLiteral("Checking Key: ") + key + found.outcome);
        if (!found.label)
            continue;
        const QString word = m_pictures->ChatMsgPicturesOrientations.value(key);
        m_labels << *found.label;
        m_words << word;
        m_pages << m_pictures->LoadChatMsgSpriteFromArray(key, word);
    }
    endResetModel();
}

int ChatGallery::GetHistoryImagePosition(int historyMsgInt) const
{
    const QRegularExpression part(QStringLiteral("^%1_\\d+$").arg(historyMsgInt));
    QString target = QString::number(historyMsgInt);
    if (std::any_of(m_labels.begin(), m_labels.end(),
                    [&](const QString& label) { return part.match(label).hasMatch(); }))
        target += QStringLiteral("_0");
    else
        logs::message(QStringLiteral("Pattern not found for ") + QString::number(historyMsgInt) +
                      QStringLiteral("_INT"));
    const int found = int(m_labels.indexOf(target));
    logs::message(QStringLiteral("Sprite is index ") + QString::number(found) +
                  QStringLiteral(" in actHistorySprites"));
    return found;
}

void ChatGallery::openImageViewer(int position)
{
    // The viewer does not open without a page.
    if (m_pages.isEmpty())
        return;
    m_main.set(&PhoneState::isWriting, true);
    for (qsizetype i = 0; i < m_pages.size(); ++i)
        logs::message(QStringLiteral("Loading Gallery Picture ") + m_labels[i] +
                      QStringLiteral(" with orientation ") + m_words[i]);
    for (qsizetype i = 0; i < m_pages.size(); ++i)
        logs::message(QStringLiteral("Added Snap position for Content Position [%1]").arg(i));
    m_open = true;
    JumpToPosition(position);
    m_navigation.setShowNavigationBar(false);
    m_statusBar.SetColors(QStringLiteral("black"));
    emit openChanged();
}

void ChatGallery::JumpToPosition(int index)
{
    if (index == -1) {
        logs::warning(QStringLiteral("Invalid index for snapping position. [-1] -> Set to 0"));
        index = 0;
    }
    if (index < 0 || index >= int(m_pages.size()))
        return;
    m_position = index;
    logs::message(QStringLiteral("Jumped to SnapPosition ") + QString::number(index));
    emit openChanged();
}

int ChatGallery::SnapToPosition(qreal contentX, qreal pageWidth)
{
    if (m_pages.isEmpty() || pageWidth <= 0)
        return 0;
    // Rounding half down: a page exactly halfway off stays.
    const int nearest = int(std::ceil(contentX / pageWidth - 0.5));
    m_position = std::clamp(nearest, 0, int(m_pages.size()) - 1);
    emit openChanged();
    return m_position;
}

void ChatGallery::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_navigation.setShowNavigationBar(true);
    // Back to the colours of the chat's background.
    m_statusBar.SetColors(QStringLiteral("white"));
    m_main.set(&PhoneState::isWriting, false);
    emit openChanged();
}

int ChatGallery::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_pages.size());
}

QVariant ChatGallery::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == LabelRole)
        return m_labels.at(index.row());
    if (role == PictureRole)
        return QVariant::fromValue(m_pages.at(index.row()));
    return {};
}

QHash<int, QByteArray> ChatGallery::roleNames() const
{
    return {{LabelRole, "label"}, {PictureRole, "picture"}};
}
