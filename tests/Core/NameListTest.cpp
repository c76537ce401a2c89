// The name and number tables: their sizes, forms and order, and only numbers that belong to
// nobody, from the ranges kept free for film and television.

#include "Scripts/Core/NameList.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// A stem followed by a two-digit counter makes a full number: "030 231250" and "10" give "030
// 23125010". Stems differ in length, so the counter is always cut off by the stem's own size.
const QStringList freeStems = {
    QStringLiteral("030 231250"),  QStringLiteral("069 900090"), QStringLiteral("040 669690"),
    QStringLiteral("0221 47100"),  QStringLiteral("089 999980"), QStringLiteral("0171 39200"),
    QStringLiteral("0176 040690"),
};
// Complete numbers, written without a space. Their order matters too, because the table of mobile
// numbers must begin with exactly this list.
const QStringList freeNumbers = {
    QStringLiteral("015228817386"), QStringLiteral("017604069001"), QStringLiteral("01713920001"),
    QStringLiteral("01713920002"),  QStringLiteral("01713920003"),  QStringLiteral("01713920004"),
    QStringLiteral("01713920005"),  QStringLiteral("01713920006"),  QStringLiteral("01713920007"),
    QStringLiteral("01713920008"),
};

// Accepts a listed number as it stands, or a stem plus a counter from 10 to 98. "0171 3920098"
// passes, "0171 3920099" does not, and neither does a stem followed by one or three digits.
bool belongsToNobody(const QString& number)
{
    if (freeNumbers.contains(number))
        return true;
    return std::any_of(freeStems.begin(), freeStems.end(), [&](const QString& stem) {
        // Cut before the prefix is checked, which does no harm: for a number shorter than the
        // stem, mid() yields an empty string and the size test fails. Letters fail as well, since
        // toInt() returns 0 for them.
        const QString counter = number.mid(stem.size());
        return number.startsWith(stem) && counter.size() == 2 && counter.toInt() >= 10 &&
               counter.toInt() <= 98;
    });
}
} // namespace

TEST(NameList, EveryNumberBelongsToNobodyAndStandsOnce)
{
    NameList names;
    names.MakeList();
    // One set serves all six tables, so a number that appears in two different tables makes the
    // set smaller than the count, just like a repeat within one table.
    QSet<QString> seen;
    int count = 0;
    for (const QStringList* table :
         {&names.NumberHandy, &names.NumberListBerlin, &names.NumberListFrankfurtM, &names.NumberListHamburg,
          &names.NumberListKöln, &names.NumberListMunich}) {
        for (const QString& number : *table) {
            EXPECT_TRUE(belongsToNobody(number)) << number.toStdString();
            seen.insert(number);
            ++count;
        }
    }
    EXPECT_EQ(seen.size(), count);
}

TEST(NameList, NumberTablesHaveTheirSizesFormsAndOrder)
{
    NameList names;
    names.MakeList();
    // The rows refer to the tables inside names instead of copying them, so names has to outlive
    // this array.
    const struct {
        const QStringList& table;
        const char* form;
    } cities[] = {
        {names.NumberListBerlin, "^030 \\d{8}$"},  {names.NumberListFrankfurtM, "^069 \\d{8}$"},
        {names.NumberListHamburg, "^040 \\d{8}$"}, {names.NumberListKöln, "^0221 \\d{7}$"},
        {names.NumberListMunich, "^089 \\d{8}$"},
    };
    for (const auto& city : cities) {
        // The counters 10 to 98 give 98 - 10 + 1 = 89 numbers. The size is asserted first because
        // first() and last() below must not be called on an empty list.
        ASSERT_EQ(city.table.size(), 89) << city.form;
        const QRegularExpression form(QString::fromLatin1(city.form));
        for (const QString& number : city.table)
            EXPECT_TRUE(form.match(number).hasMatch()) << number.toStdString();
        EXPECT_TRUE(city.table.first().endsWith(QStringLiteral("10")));
        EXPECT_TRUE(city.table.last().endsWith(QStringLiteral("98")));
    }

    const QStringList& handy = names.NumberHandy;
    // The ten listed numbers plus two stems with 89 counters each: 10 + 2 * 89 = 188.
    ASSERT_EQ(handy.size(), 188);
    EXPECT_EQ(handy.mid(0, 10), freeNumbers);
    const QRegularExpression fiveDigitStem(QStringLiteral("^01\\d\\d \\d{7}$"));
    const QRegularExpression sixDigitStem(QStringLiteral("^01\\d\\d \\d{8}$"));
    // From index 10 on the two stems alternate and share a counter: indexes 10 and 11 end in 10,
    // 12 and 13 in 11, and 186 and 187 in 98. The size asserted above keeps i + 1 in range.
    for (int i = 10; i < handy.size(); i += 2) {
        const QString counter = QString::number(10 + (i - 10) / 2);
        EXPECT_TRUE(fiveDigitStem.match(handy[i]).hasMatch() && handy[i].endsWith(counter)) << i;
        EXPECT_TRUE(sixDigitStem.match(handy[i + 1]).hasMatch() && handy[i + 1].endsWith(counter)) << i;
    }
    EXPECT_TRUE(names.NumberHouse.isEmpty());
}

TEST(NameList, NameTablesHoldOneWordNamesWithOneRepeated)
{
    NameList names;
    names.MakeList();
    // One capital and two to eight small letters of any script, so three to nine letters without a
    // space or hyphen.
    const QRegularExpression word(QStringLiteral("^\\p{Lu}\\p{Ll}{2,8}$"));
    const struct {
        const QStringList& table;
        qsizetype count;
        const char* special; // the letters of which exactly one name has one
    } tables[] = {{names.surenameList, 54, "éèáàóú"}, {names.lastnameList, 42, "äöü"}};
    for (const auto& t : tables) {
        EXPECT_EQ(t.table.size(), t.count);
        // One less than the size means that a single name stands twice: 54 first names hold 53
        // different ones.
        EXPECT_EQ(QSet<QString>(t.table.begin(), t.table.end()).size(), t.count - 1);
        int special = 0;
        for (const QString& name : t.table) {
            EXPECT_TRUE(word.match(name).hasMatch()) << name.toStdString();
            // Adds 1 per name, however many of the letters it has. The repeated name therefore
            // can't be the one with the special letter, or the sum would be 2.
            special += std::any_of(name.begin(), name.end(),
                                   [&](QChar c) { return QString::fromUtf8(t.special).contains(c); });
        }
        EXPECT_EQ(special, 1) << t.special;
    }
}
