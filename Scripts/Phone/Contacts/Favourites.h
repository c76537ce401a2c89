#pragma once
// The favourites that the dial pad reaches by speed dial: position 0 holds a placeholder, and
// favourite n, dialled as "*" followed by n, stands at position n in the order of marking.

#include "Scripts/DataPersistance/SerializeableTypes/SerializableLists.h"

namespace favourites {
bool CheckFavourites(const SerializableContactList& list, const QString& nameCheck);
// The speed-dial number of the contact's name, or -1 when it is no favourite.
int checkFavouriteIndex(const SerializableContactList& list, const Contact& favourite);
// Unmarks the first favourite of the contact's name, or marks the contact itself.
void toggle(SerializableContactList& list, const ContactPtr& contact);
// Puts a fresh placeholder at position 0: in place of the one there, or before the favourites.
void placeholder(SerializableContactList& list);
// After an edit the favourite is the edited contact's new record, at the same speed-dial number.
void follow(SerializableContactList& list, const QString& oldName, const ContactPtr& edited);
} // namespace favourites
