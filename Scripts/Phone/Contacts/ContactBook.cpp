#include "Scripts/Phone/Contacts/ContactBook.h"

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Pictures/PictureArt.h"
#include "Scripts/Core/PreMessages.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Phone/Contacts/ContactOrder.h"
#include "Scripts/Phone/Contacts/Favourites.h"
#include "Scripts/Shell/Navigation.h"
#include "platform/Log.h"

ContactBook::ContactBook(Peers peers, QObject* parent)
    : QObject(parent), PhoneBook(std::make_shared<SerializableContactList>()),
      FavoriteList(std::make_shared<SerializableContactList>()), m_p(peers), m_editor(*this),
      m_panels(peers.clock, m_editor), m_rows(*this)
{
    m_editor.attach(peers.gallery);
    connect(&m_panels, &ContactPanels::panelChanged, &m_rows, &ContactListModel::refresh);
    connect(&m_editor, &ContactEditor::panelChanged, &m_rows, &ContactListModel::refresh);
    connect(&peers.pictures, &Pictures::changed, &m_rows, &ContactListModel::refreshPictures);
}

ContactBook::~ContactBook() = default;

void ContactBook::start()
{
    CreateContactBook(QString());
    UndoContactBook();
}

QStringList& ContactBook::usedGenericContactPictures()
{
    // Before the first load there is no record, and the list belongs to nobody.
    return m_data ? m_data->contacts.usedGenericContactPictures : m_unloadedPictures;
}

int ContactBook::genericContactPictures()
{
    return pictureArt::genericCount();
}

bool ContactBook::save()
{
    return m_p.store.SaveProfile();
}

bool ContactBook::AddContact(const QString& Name, const QString& Number, bool bigPicture)
{
    // A header would take the place of a contact of a letter's name at the next derivation.
    if (contactOrder::isHeader(Name)) {
        logs::message(QStringLiteral("Refused Contact with a letter's name: ") + Name);
        return false;
    }
    auto contact = std::make_shared<Contact>();
    contact->index = int(PhoneBook->items.size()) - 1;
    contact->name = Name;
    contact->number = Number;
    contact->bigPicture = bigPicture;
    PhoneBook->items.push_back(contact);
    MakeContactBook();
    logs::message(QStringLiteral("Added Contact: ") + Name);
    return save();
}

bool ContactBook::ContactExists(const QString& contactName) const
{
    return find(contactName) != nullptr;
}

ContactPtr ContactBook::find(const QString& name) const
{
    for (const ContactPtr& contact : PhoneBook->items)
        if (contact->name == name)
            return contact;
    return {};
}

void ContactBook::DeleteContactFromName(const QString& name, bool noReload, bool silent)
{
    if (m_p.pictures.KeyExists(name))
        m_p.pictures.DeleteprofilePicture(name);
    auto& items = PhoneBook->items;
    items.erase(
        std::remove_if(items.begin(), items.end(), [&](const ContactPtr& c) { return c->name == name; }),
        items.end());
    if (noReload)
        return;
    MakeContactBook();
    save();
    DestroyContactBook();
    CreateContactBook(silent ? QStringLiteral("silent") : QString());
}

void ContactBook::DeleteAll()
{
    const std::size_t count = PhoneBook->items.size();
    Pictures& pictures = m_p.pictures;
    for (const QString& name : QStringList(pictures.ProfilePicturePathList->keys()))
        pictures.DeleteprofilePicture(name);
    PhoneBook->items.clear();
    FavoriteList->items.clear();
    pictures.ProfilePicturePathList->clear();
    pictures.ProfilepictureOrientationList->clear();
    usedGenericContactPictures().clear();
    logs::message(QStringLiteral("Deleted %1 contacts!").arg(count));
}

// A built-in picture is registered by name alone: no file, and no turn.
ContactGenerator ContactBook::generator()
{
    return ContactGenerator(
        {m_p.nameList, genericContactPictures(), [this](const QString& name, const QString& key) {
             Pictures& pictures = m_p.pictures;
             if (pictures.KeyExists(name))
                 return false;
             pictures.ProfilePicturePathList->set(name, key);
             usedGenericContactPictures().append(key);
             return true;
         }});
}

int ContactBook::FillContactList(int contactAmount, const QString& numberType, bool berlin, bool frankfurt,
                                 bool hamburg, bool koeln, bool munich, bool profilepictures, bool* saved)
{
    const int made = generator().fill(*PhoneBook, usedGenericContactPictures(), contactAmount, numberType,
                                      {berlin, frankfurt, hamburg, koeln, munich}, profilepictures);
    MakeContactBook();
    const bool stored = save();
    if (saved)
        *saved = stored;
    return made;
}

void ContactBook::MakeContactBook()
{
    contactOrder::MakeContactBook(*PhoneBook);
}

bool ContactBook::CheckFavourites(const QString& nameCheck) const
{
    return favourites::CheckFavourites(*FavoriteList, nameCheck);
}

int ContactBook::checkFavouriteIndex(const Contact& favourite) const
{
    return favourites::checkFavouriteIndex(*FavoriteList, favourite);
}

void ContactBook::AddFavorite(const ContactPtr& contactCheck)
{
    if (!contactCheck)
        return;
    favourites::toggle(*FavoriteList, contactCheck);
    save();
    // Every later favourite's number moved.
    m_rows.refreshAll();
}

MainContactPtr ContactBook::MakeMainContact(const QString& name, const QString& number, bool hasPicture,
                                            const QString& picture, const QString& bigPicture,
                                            const ChatHistoryPtr& cHistory, int index)
{
    return std::make_shared<MainContact>(
        MainContact{index, name, number, hasPicture, bigPicture, picture, cHistory});
}

void ContactBook::CheckForICMainContact()
{
    PhoneState& main = m_p.main;
    // The profile always holds a record; one that names nobody and holds no chat was never made.
    const MainContactPtr& existing = main.ICMainContact;
    if (existing && (!existing->name.isEmpty() || !existing->number.isEmpty() || existing->hasPicture ||
                     (existing->chatHistory && !existing->chatHistory->history.empty())))
        return;
    ChatHistory asked;
    asked.ContactName = main.incomingCallName;
    const ChatHistoryPtr chat = m_p.preMessages.MakeRandomMessageList(asked);
    const QString path = m_p.pictures.icProfilepicturePath;
    const QString small = main.icPictureMode == 0 ? path : QString();
    const QString big = main.icPictureMode == 0 ? QString() : path;
    main.ICMainContact = MakeMainContact(main.incomingCallName, main.incomingCallNumber,
                                         main.icActiveprofilePicture, small, big, chat, 0);
    chat->profilePicturePath = small;
    logs::message(QStringLiteral("ICMAINContact == null\n"));
}

void ContactBook::LoadData(const GameDataPtr& data)
{
    m_data = data;
    PhoneBook = data->contacts.PhoneBook;
    FavoriteList = data->contacts.FavoriteList;
    // A file may lack the favourites' placeholder, as the first start's does: without it the
    // next favourite would get the number 0, which dials nothing.
    favourites::placeholder(*FavoriteList);
    // A file may hold its book in any order and headers of letters no name begins with any more.
    contactOrder::order(*PhoneBook);
    // The old rows name the last profile's records; the new ones are built as shown before.
    build(m_shown);
}

// The book is stored as it is shown, so that a rename or a deletion reaches the file in order.
void ContactBook::SaveData(GameData& data)
{
    contactOrder::order(*PhoneBook);
    data.contacts.PhoneBook = PhoneBook;
    data.contacts.FavoriteList = FavoriteList;
    if (m_data && &data != m_data.get())
        data.contacts.usedGenericContactPictures = m_data->contacts.usedGenericContactPictures;
}
