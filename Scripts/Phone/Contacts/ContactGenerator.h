#pragma once
// Makes random contacts from the name and number tables: full names that the book does not
// hold yet, numbers from the mobile or the chosen city tables, and built-in pictures. No index of
// a table comes up twice in one fill.

#include "Scripts/DataPersistance/SerializeableTypes/SerializableLists.h"

#include <QString>
#include <QStringList>

#include <functional>

class NameList;

class ContactGenerator {
public:
    struct Cities {
        bool berlin = false, frankfurt = false, hamburg = false, koeln = false, munich = false;
    };
    struct Peers {
        const NameList& names;
        int genericCount; // the built-in pictures
        // True when the picture was registered for the name.
        std::function<bool(const QString& name, const QString& key)> givePicture;
    };
    explicit ContactGenerator(Peers peers) : m_p(std::move(peers)) {}

    // Appends up to `amount` contacts to `book`; it stops early when the names or numbers run
    // out. A contact whose drawn picture is in use, or who finds no picture left, gets none.
    // Gives the number of contacts made.
    int fill(SerializableContactList& book, const QStringList& usedPictures, int amount,
             const QString& numberType, Cities cities, bool profilepictures) const;

private:
    Peers m_p;
};
