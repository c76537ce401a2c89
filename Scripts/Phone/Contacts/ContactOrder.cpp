#include "Scripts/Phone/Contacts/ContactOrder.h"

#include <QLocale>
#include <QSet>

#include <algorithm>

namespace contactOrder {

const QStringList& Letters()
{
    static const QStringList letters = [] {
        QStringList all;
        for (char c = 'A'; c <= 'Z'; ++c)
            all << QString(QLatin1Char(c));
        return all;
    }();
    return letters;
}

bool isHeader(const QString& name)
{
    return name.size() == 1 && name.at(0) >= QLatin1Char('A') && name.at(0) <= QLatin1Char('Z');
}

namespace {
// The header a name raises: its first character when that is a capital letter. A name beginning
// with a small letter, a digit or a sign raises none.
QString initialOf(const QString& name)
{
    const QString first = name.left(1);
    return isHeader(first) ? first : QString();
}

ContactPtr header(const QString& letter, std::size_t entries)
{
    auto made = std::make_shared<Contact>();
    made->index = int(entries) + 1;
    made->name = letter;
    return made;
}

QSet<QString> initialsOf(const std::vector<ContactPtr>& items)
{
    QSet<QString> used;
    for (const ContactPtr& c : items)
        if (!isHeader(c->name))
            if (const QString letter = initialOf(c->name); !letter.isEmpty())
                used.insert(letter);
    return used;
}
} // namespace

void MakeContactBook(SerializableContactList& book)
{
    auto& items = book.items;
    std::erase_if(items, [](const ContactPtr& c) { return isHeader(c->name); });
    const QSet<QString> used = initialsOf(items);
    for (const QString& letter : Letters())
        if (used.contains(letter))
            items.push_back(header(letter, items.size()));
}

QCollator collator()
{
    QLocale locale = QLocale::system();
    // A device without a language compares character codes, which puts "Zoe" before "anna".
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::German, QLocale::Germany);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}

// Each name's sort key is made once, so a large book sorts in a few milliseconds.
void sort(SerializableContactList& book)
{
    const QCollator order = collator();
    std::vector<std::pair<QCollatorSortKey, ContactPtr>> keyed;
    keyed.reserve(book.items.size());
    for (ContactPtr& contact : book.items)
        keyed.emplace_back(order.sortKey(contact->name), std::move(contact));
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        book.items[i] = std::move(keyed[i].second);
}

// A header that stays keeps its record, so a book in order comes out as it went in.
void order(SerializableContactList& book)
{
    auto& items = book.items;
    const QSet<QString> used = initialsOf(items);
    QSet<QString> headed;
    std::erase_if(items, [&](const ContactPtr& c) {
        if (!isHeader(c->name))
            return false;
        if (!used.contains(c->name) || headed.contains(c->name))
            return true;
        headed.insert(c->name);
        return false;
    });
    for (const QString& letter : Letters())
        if (used.contains(letter) && !headed.contains(letter))
            items.push_back(header(letter, items.size()));
    sort(book);
}

} // namespace contactOrder
