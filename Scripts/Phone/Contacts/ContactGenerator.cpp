/*
 * Fills a contact list with random people. Each round of fill draws the two parts of a name, then
 * a number, then perhaps a picture, and appends the contact; a round whose full name the book
 * already holds is repeated. The sets of used indexes live for one call, so the supply of names
 * shrinks with every round and the loop ends even when every name clashes.
 */
#include "Scripts/Phone/Contacts/ContactGenerator.h"

#include "Scripts/Core/NameList.h"
#include "Scripts/Core/RandomDraw.h"
#include "platform/Log.h"

#include <QSet>

#include <algorithm>

namespace {
// Draws from 0 to n - 1 until an index that is not in `used` comes up, and takes it; -1 when
// every index is used already, where the draws would never end.
int drawFree(RandomDraw& draw, int n, QSet<int>& used)
{
    // An empty table therefore still gives index 0, which is why fill also tests the index against
    // the table's size.
    n = std::max(n, 1); // draw(0) gives 0
    bool anyFree = false;
    for (int i = 0; i < n && !anyFree; ++i)
        anyFree = !used.contains(i);
    if (!anyFree)
        return -1;
    int index;
    do
        index = draw(n);
    while (used.contains(index));
    used.insert(index);
    return index;
}

bool holds(const SerializableContactList& book, const QString& name)
{
    return std::any_of(book.items.begin(), book.items.end(),
                       [&](const ContactPtr& c) { return c->name == name; });
}
} // namespace

int ContactGenerator::fill(SerializableContactList& book, const QStringList& usedPictures, int amount,
                           const QString& numberType, Cities cities, bool profilepictures) const
{
    const NameList& t = m_p.names;
    RandomDraw draw;
    QSet<int> usedNames, usedNumbers, usedGeneric;
    const std::pair<bool, const QStringList*> cityTables[] = {{cities.berlin, &t.NumberListBerlin},
                                                              {cities.frankfurt, &t.NumberListFrankfurtM},
                                                              {cities.hamburg, &t.NumberListHamburg},
                                                              {cities.koeln, &t.NumberListKöln},
                                                              {cities.munich, &t.NumberListMunich}};
    std::vector<const QStringList*> flagged;
    for (const auto& [on, table] : cityTables)
        if (on)
            flagged.push_back(table);

    int made = 0;
    for (int i = 0; i < amount; ++i) {
        // The last entry of a table is never drawn.
        const int first = drawFree(draw, int(t.surenameList.size()) - 1, usedNames);
        // Both parts share usedNames, so each full round spends two different indexes: tables of
        // 101 entries offer 100 indexes, enough for at most 50 names.
        const int last = first < 0 ? -1 : drawFree(draw, int(t.lastnameList.size()) - 1, usedNames);
        if (first < 0 || last < 0 || first >= t.surenameList.size() || last >= t.lastnameList.size()) {
            logs::message(QStringLiteral("No more free names: %1 contacts made").arg(made));
            break;
        }
        const QString name = t.surenameList[first] + QLatin1Char(' ') + t.lastnameList[last];
        if (holds(book, name)) {
            logs::message(QStringLiteral("Name Already exists: %1 -> reset Iteration %2")
                              .arg(name, QString::number(i)));
            // The round does not count towards the amount, but its two indexes stay used, so
            // repeats cannot go on without end.
            --i;
            continue;
        }

        QString number;
        const QStringList* numbers = nullptr;
        if (numberType == QLatin1String("Handy"))
            numbers = &t.NumberHandy;
        else if (!flagged.empty())
            numbers = flagged[std::size_t(draw(int(flagged.size()) - 1))];
        // With neither the "Handy" type nor a city chosen there is no table, and the contact is
        // made with an empty number.
        if (numbers) {
            const int at = drawFree(draw, int(numbers->size()) - 1, usedNumbers);
            if (at < 0 || at >= numbers->size()) {
                logs::message(QStringLiteral("No more free numbers: %1 contacts made").arg(made));
                break;
            }
            number = numbers->at(at);
        }

        if (profilepictures && m_p.genericCount > 0) {
            const int picture = drawFree(draw, m_p.genericCount, usedGeneric);
            const QString key = QStringLiteral("generic-%1").arg(picture);
            // givePicture comes last because it registers the picture; a draw of -1 or a key in
            // use stops before it.
            if (picture >= 0 && !usedPictures.contains(key) && m_p.givePicture(name, key))
                logs::message(
                    QStringLiteral("Added Picture for %1 with ID: %2").arg(name, QString::number(picture)));
        }

        auto contact = std::make_shared<Contact>();
        contact->index = int(book.items.size()) + 1;
        contact->name = name;
        contact->number = number;
        // Appended before the next round, so holds also finds the names made in this call.
        book.items.push_back(contact);
        ++made;
    }
    return made;
}
