#pragma once
// The phone's contact book: the contacts of the loaded profile with their letter headers, the
// favourites and the built-in pictures in use, every operation that adds, finds, changes or
// deletes a contact, and the list on screen with its panels and their in-place editing. A thin
// face over the order, the favourites, the generator, the list model, the panels and the editor.

#include "Scripts/DataPersistance/IDataPersistance.h"
#include "Scripts/Phone/Contacts/ContactEditor.h"
#include "Scripts/Phone/Contacts/ContactGenerator.h"
#include "Scripts/Phone/Contacts/ContactListModel.h"
#include "Scripts/Phone/Contacts/ContactPanels.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Clock;
class DataPersistanceManager;
class Gallery;
class Navigation;
class NameList;
class PhoneState;
class Pictures;
class PreMessages;
class ScreenSwitch;
class Tooltip;

class ContactBook : public QObject, public IDataPersistance {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(ContactListModel* rows READ rows CONSTANT)
    Q_PROPERTY(ContactEditor* editor READ editor CONSTANT)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool showContactBook READ showContactBook NOTIFY shownChanged)
public:
    struct Peers {
        PhoneState& main;
        ScreenSwitch& screens;
        Navigation& navigation;
        DataPersistanceManager& store;
        Pictures& pictures;
        const NameList& nameList;
        PreMessages& preMessages;
        Tooltip& tooltip;
        Gallery& gallery;
        Clock& clock;
    };
    explicit ContactBook(Peers peers, QObject* parent = nullptr);
    ~ContactBook() override;

    // Builds the list and leaves it hidden.
    void start();

    // The profile's lists, shared with the loaded record.
    std::shared_ptr<SerializableContactList> PhoneBook;
    std::shared_ptr<SerializableContactList> FavoriteList;
    QStringList& usedGenericContactPictures();
    static int genericContactPictures();

    // What became of an edit. A picture that could not be stored leaves the contact as it was.
    enum class Replaced { Stored, PictureNotStored, NotSaved, NoContact };

    // Each of these saves the profile; false when the change was refused or not stored.
    bool AddContact(const QString& Name, const QString& Number, bool bigPicture);
    Replaced ReplaceContact(const QString& name, const QString& newName, const QString& newNumber,
                            const QString& newPicturePath, bool silent, int orientation);
    void DeleteContactFromName(const QString& name, bool noReload, bool silent);
    // Returns how many were made; `saved`, when given, tells whether the profile was stored.
    int FillContactList(int contactAmount, const QString& numberType, bool berlin, bool frankfurt,
                        bool hamburg, bool koeln, bool munich, bool profilepictures, bool* saved = nullptr);
    void AddFavorite(const ContactPtr& contactCheck);
    // These do not save.
    void DeleteAll();
    void MakeContactBook();
    void CheckForICMainContact();

    bool ContactExists(const QString& contactName) const;
    // The first entry of that exact name, headers included; null when there is none.
    ContactPtr find(const QString& name) const;
    bool CheckFavourites(const QString& nameCheck) const;
    int checkFavouriteIndex(const Contact& favourite) const;
    static MainContactPtr MakeMainContact(const QString& name, const QString& number, bool hasPicture,
                                          const QString& picture, const QString& bigPicture,
                                          const ChatHistoryPtr& cHistory, int index);

    // The list on screen. Every build closes the panels and ends an open edit.
    void CreateContactBook(const QString& silentmode);
    void UpdateContactBook(bool silentmode);
    void DestroyContactBook();
    void DoContactBook();
    void UndoContactBook();
    bool shown() const { return m_shown; }
    bool showContactBook() const { return m_showContactBook; }
    void setShowContactBook(bool show);

    // A panel's buttons, by the row they stand in.
    Q_INVOKABLE void tapMenu(int row);
    Q_INVOKABLE void tapCall(int row);
    Q_INVOKABLE void tapFavourite(int row);
    Q_INVOKABLE void tapEdit(int row);

    ContactListModel* rows() { return &m_rows; }
    ContactPanels& panels() { return m_panels; }
    const ContactPanels& panels() const { return m_panels; }
    ContactEditor* editor() { return &m_editor; }
    const ContactEditor& editor() const { return m_editor; }
    Pictures& pictures() const { return m_p.pictures; }

    void LoadData(const GameDataPtr& data) override;
    void SaveData(GameData& data) override;

signals:
    void shownChanged();
    // The list is shown from its top.
    void scrolledToTop();
    // A panel's call button: the phone calls the contact, with its name as the number shown.
    void callRequested(const QString& number, const QString& name, const ContactPtr& contact);

private:
    friend class ContactEditor;
    bool save();
    void setShown(bool shown);
    void build(bool show);
    // Stores a renamed contact's pictures under its new name; false, with nothing stored, when
    // one could not be.
    bool copyPictures(const QString& name, const ContactPtr& renamed, const QString& newPicturePath,
                      int orientation);
    ContactGenerator generator();

    Peers m_p;
    GameDataPtr m_data;
    QStringList m_unloadedPictures;
    ContactEditor m_editor;
    ContactPanels m_panels;
    ContactListModel m_rows;
    bool m_shown = false;
    bool m_showContactBook = false;
};
