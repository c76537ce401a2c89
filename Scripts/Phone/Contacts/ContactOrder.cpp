#include "Scripts/Phone/Contacts/ContactOrder.h"

#include <QLocale>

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

void MakeContactBook(SerializableContactList& book)
{
    auto& items = book.items;
    items.erase(
        std::remove_if(items.begin(), items.end(), [](const ContactPtr& c) { return isHeader(c->name); }),
        items.end());
    // A name beginning with a small letter, a digit or a sign raises no header.
    for (const QString& letter : Letters()) {
        const bool used = std::any_of(items.begin(), items.end(),
                                      [&](const ContactPtr& c) { return c->name.startsWith(letter); });
        if (!used)
            continue;
        auto header = std::make_shared<Contact>();
        header->index = int(items.size()) + 1;
        header->name = letter;
        items.push_back(header);
    }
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

} // namespace contactOrder
