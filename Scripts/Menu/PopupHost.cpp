#include "Scripts/Menu/PopupHost.h"

const QStringList PopupHost::types = {
    QStringLiteral("YNPopup"),        QStringLiteral("BGImagePicker"),  QStringLiteral("AppPicker"),
    QStringLiteral("newContact"),     QStringLiteral("newContacts"),    QStringLiteral("newLastCalls"),
    QStringLiteral("newChatContact"), QStringLiteral("addCustomColor"), QStringLiteral("newChats"),
    QStringLiteral("editMsg"),        QStringLiteral("EmojiPicker")};

namespace {
// The types whose Yes the host binds to the caller's action; the others bind their own.
bool hostBindsYes(const QString& type)
{
    return type == QLatin1String("YNPopup") || type == QLatin1String("BGImagePicker") ||
           type == QLatin1String("AppPicker");
}
bool hostBindsNo(const QString& type)
{
    return type != QLatin1String("editMsg") && type != QLatin1String("EmojiPicker");
}
} // namespace

PopupHost::PopupHost(QObject* parent) : PopupStack(parent) {}

void PopupHost::ShowPopup(const QString& type, const QString& headLable, const QString& infoLable,
                          Action actionY, Action actionN, int msgIndex)
{
    setShown(true);
    if (!types.contains(type))
        return;
    Popup popup{type, headLable, type == QLatin1String("YNPopup") ? infoLable : QString(), {}, {}, {}};
    if (hostBindsYes(type))
        popup.actionY = std::move(actionY);
    if (hostBindsNo(type))
        popup.actionN = std::move(actionN);
    if (m_factory)
        popup.logic = m_factory(type, this);
    const int row = count();
    beginInsertRows({}, row, row);
    m_popups.push_back(std::move(popup));
    endInsertRows();
    if (type == QLatin1String("editMsg") && m_popups.back().logic)
        m_popups.back().logic->setPanel(msgIndex);
}

void PopupHost::PopupCancel()
{
    const int n = count();
    if (n >= 1) {
        beginRemoveRows({}, n - 1, n - 1);
        Popup gone = std::move(m_popups.back());
        m_popups.pop_back();
        endRemoveRows();
        if (gone.logic)
            gone.logic->deleteLater();
    }
    if (n <= 1)
        setShown(false);
}

QString PopupHost::topType() const
{
    return m_popups.empty() ? QString() : m_popups.back().type;
}

MenuPopup* PopupHost::top() const
{
    return m_popups.empty() ? nullptr : m_popups.back().logic.data();
}

void PopupHost::yes(int row)
{
    if (row < 0 || row >= count())
        return;
    // The action may close this popup, so it runs from a copy.
    const Action action = m_popups[size_t(row)].actionY;
    if (hostBindsYes(m_popups[size_t(row)].type)) {
        if (action)
            action();
    } else if (MenuPopup* logic = m_popups[size_t(row)].logic) {
        logic->confirm();
    }
}

void PopupHost::no(int row)
{
    if (row < 0 || row >= count())
        return;
    const Action action = m_popups[size_t(row)].actionN;
    if (action)
        action();
}

void PopupHost::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

int PopupHost::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PopupHost::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Popup& popup = m_popups[size_t(index.row())];
    switch (role) {
    case TypeRole:
        return popup.type;
    case TitleRole:
        return popup.title;
    case TextRole:
        return popup.text;
    case LogicRole:
        return QVariant::fromValue<QObject*>(popup.logic.data());
    default:
        return {};
    }
}

QHash<int, QByteArray> PopupHost::roleNames() const
{
    return {{TypeRole, "type"}, {TitleRole, "title"}, {TextRole, "text"}, {LogicRole, "logic"}};
}
