#include "Scripts/Phone/Contacts/Favourites.h"

#include <algorithm>

namespace favourites {

namespace {
auto named(const QString& name)
{
    return [&name](const ContactPtr& c) { return c && c->name == name; };
}
} // namespace

bool CheckFavourites(const SerializableContactList& list, const QString& nameCheck)
{
    return std::any_of(list.items.begin(), list.items.end(), named(nameCheck));
}

int checkFavouriteIndex(const SerializableContactList& list, const Contact& favourite)
{
    const auto found = std::find_if(list.items.begin(), list.items.end(), named(favourite.name));
    return found == list.items.end() ? -1 : int(found - list.items.begin());
}

void toggle(SerializableContactList& list, const ContactPtr& contact)
{
    const auto found = std::find_if(list.items.begin(), list.items.end(), named(contact->name));
    if (found != list.items.end())
        list.items.erase(found);
    else
        list.items.push_back(contact);
}

void placeholder(SerializableContactList& list)
{
    auto empty = std::make_shared<Contact>();
    // A named record at position 0 is a favourite that a list without its placeholder numbered 0:
    // it moves up to 1 rather than being lost.
    if (list.items.empty() || (list.items.front() && !list.items.front()->name.isEmpty()))
        list.items.insert(list.items.begin(), empty);
    else
        list.items.front() = empty;
}

void follow(SerializableContactList& list, const QString& oldName, const ContactPtr& edited)
{
    // Position 0 is the placeholder, which no edit reaches.
    for (std::size_t i = 1; i < list.items.size(); ++i)
        if (list.items[i] && list.items[i]->name == oldName)
            list.items[i] = edited;
}

} // namespace favourites
