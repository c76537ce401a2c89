#include "Scripts/Messenger/ChatRows.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/EmojiSheet.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Pictures/PictureNames.h"
#include "platform/Log.h"

#include <algorithm>

void ChatRows::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

namespace {
ChatRows::Row typingRow()
{
    ChatRows::Row row;
    row.typing = true;
    row.msg.state = words::in;
    return row;
}
} // namespace

void ChatRows::assign(std::deque<Row> rows, bool typing)
{
    beginResetModel();
    m_rows = std::move(rows);
    if (typing)
        m_rows.push_back(typingRow());
    endResetModel();
    for (const Row& row : m_rows)
        if (row.msg.style == words::pictureBundle)
            logBundle(row.msg);
}

void ChatRows::append(Row row)
{
    if (row.msg.style == words::pictureBundle)
        logBundle(row.msg);
    const bool fresh = row.fresh;
    const std::size_t at = typing() ? m_rows.size() - 1 : m_rows.size();
    // Newest first: a row below the others is row 0 of the view, or row 1 under the indicator.
    const int view = int(m_rows.size() - at);
    beginInsertRows({}, view, view);
    m_rows.insert(m_rows.begin() + std::ptrdiff_t(at), std::move(row));
    endInsertRows();
    if (fresh)
        emit newestAdded();
}

void ChatRows::logBundle(const ChatMessage& m)
{
    if (m.msgPicture.isEmpty()) {
        logs::message(QStringLiteral("GetBundleAmount: Amount == 0!"));
        return;
    }
    const int amount = std::min<int>(4, int(m.msgPicture.split(QLatin1Char(',')).size()));
    const int turns = std::min<int>(amount, int(m.msgPictureOrientation.split(QLatin1Char(',')).size()));
    logs::message(QStringLiteral("Got %1 Orientations!").arg(turns));
}

void ChatRows::setTyping(bool on)
{
    if (on == typing())
        return;
    if (on) {
        beginInsertRows({}, 0, 0);
        m_rows.push_back(typingRow());
        endInsertRows();
        emit newestAdded();
    } else {
        beginRemoveRows({}, 0, 0);
        m_rows.pop_back();
        endRemoveRows();
    }
}

void ChatRows::markDeleted(std::size_t chronological)
{
    if (chronological >= m_rows.size())
        return;
    m_rows[chronological].deleted = true;
    const QModelIndex changed = index(viewRow(chronological));
    emit dataChanged(changed, changed);
}

int ChatRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ChatRows::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = atView(index.row());
    const ChatMessage& m = row.msg;
    switch (role) {
    case StyleRole:
        return row.typing ? QStringLiteral("typing") : m.style;
    case IncomingRole:
        return m.state == words::in;
    case TextRole:
        // Emoji tags are shown as the emoji themselves; everything else stays plain text.
        return emoji::toDisplay(m.message);
    case TimeTextRole:
        return m.msgTime;
    case TimeBrightRole:
        return m.timeColor == words::white;
    case CurveRole:
        return m.curve;
    case SecondsRole:
        return m.time;
    case PictureRole:
        return m.msgPicture;
    case OrientationRole:
        return m.msgPictureOrientation;
    case DeletedRole:
        return row.deleted;
    case FreshRole:
        return row.fresh;
    case CopyIndexRole:
        return row.copyIndex;
    case ShownRole:
        return shown(m);
    case BundleRole:
        return bundle(m);
    case AmountRole:
        return m.msgPicture.isEmpty() ? 0 : int(m.msgPicture.split(QLatin1Char(',')).size());
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatRows::roleNames() const
{
    return {{StyleRole, "style"},       {IncomingRole, "incoming"},     {TextRole, "text"},
            {TimeTextRole, "timeText"}, {TimeBrightRole, "timeBright"}, {CurveRole, "curve"},
            {SecondsRole, "seconds"},   {PictureRole, "picture"},       {OrientationRole, "orientation"},
            {DeletedRole, "deleted"},   {FreshRole, "fresh"},           {CopyIndexRole, "copyIndex"},
            {ShownRole, "shown"},       {BundleRole, "bundle"},         {AmountRole, "amount"}};
}

QString ChatRows::pinnedDate(const QList<int>& viewRows) const
{
    // The view may ask with the rows it laid out before a change reached it; it asks again.
    if (viewRows.isEmpty() ||
        !std::all_of(viewRows.begin(), viewRows.end(), [&](int view) { return isRow(view); }))
        return {};
    if (std::any_of(viewRows.begin(), viewRows.end(),
                    [&](int view) { return atView(view).msg.style == words::date; }))
        return {};
    // Without a date row among them the rows are of one day.
    return dateAbove(viewRows.front());
}

QString ChatRows::dateAbove(int view) const
{
    for (std::size_t i = m_rows.size() - 1 - std::size_t(view) + 1; i-- > 0;)
        if (m_rows[i].msg.style == words::date)
            return m_rows[i].msg.message;
    return {};
}

QVariant ChatRows::shown(const ChatMessage& m) const
{
    if (!m_pictures || m.style != words::picture)
        return QVariant::fromValue(ShownPicture{});
    return QVariant::fromValue(m_pictures->LoadChatMsgSpriteFromArray(m.msgPicture, m.msgPictureOrientation));
}

QVariant ChatRows::bundle(const ChatMessage& m) const
{
    QVariantList pictures;
    if (!m_pictures || m.style != words::pictureBundle || m.msgPicture.isEmpty())
        return pictures;
    // A bundle whose pictures are not all there shows those it has; each picture stands as its
    // message says.
    const QStringList turns = m.msgPictureOrientation.split(QLatin1Char(','));
    for (int amount = std::min<int>(4, int(m.msgPicture.split(QLatin1Char(',')).size())); amount > 0;
         --amount)
        if (const auto found = m_pictures->GetChatMsgSpriteBundleFromArray(amount, m.msgPicture)) {
            for (qsizetype i = 0; i < found->size(); ++i) {
                ShownPicture picture = found->at(i);
                picture.turn = pictureNames::turnFor(turns.value(i));
                pictures << QVariant::fromValue(picture);
            }
            break;
        }
    return pictures;
}
