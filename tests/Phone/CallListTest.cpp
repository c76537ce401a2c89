// The call list: the generators with their indexes, names, drawn states and days, the day
// groups, and the list view's rows with their labels, icons and call-back buttons.

#include "tests/Phone/CallScreen.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/NameList.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Phone/CallListModel.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/Phone/PhoneElements.h"
#include "Scripts/Phone/Telephone.h"
#include "Scripts/Shell/Navigation.h"

#include <QAbstractItemModelTester>
#include <QJSValue>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace call_test;

namespace {
// The call list on its own, on the shipped name tables.
struct Calls {
    NameList names;
    SkinHandler skins;
    // Members are built in the order they stand, so the name tables and the skins exist before the
    // call list that is given them. The tables are still unfilled at that point; MakeList fills
    // them in the constructor body, before a test can generate a call.
    LastCalls calls{names, skins};
    Calls() { names.MakeList(); }
};

QStringList namesOf(const LastCalls::ListPtr& list)
{
    QStringList names;
    for (const CallPtr& call : list->items)
        names << call->name;
    return names;
}

// Flattens the model into one string per row, with "# " before a day label. Without the mark, the
// label "Heute" and a caller named "Heute" would look the same.
QStringList rowTexts(CallListModel& rows)
{
    QStringList texts;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex index = rows.index(row);
        texts << (rows.data(index, CallListModel::IsLabelRole).toBool() ? QStringLiteral("# ") : QString()) +
                     rows.data(index, CallListModel::TextRole).toString();
    }
    return texts;
}
} // namespace

TEST(CallList, OneCallerGetsIndexesFromMinusOneAndItsNumberForAMissingName)
{
    Calls c;
    // Three calls two days ago, with an empty name, so the number has to stand in for it. The
    // indexes run -1, 0, 1.
    c.calls.GenerateCallListFromOne(3, QStringLiteral("Ausgehend"), {}, QStringLiteral("0171"), 2);
    const auto& all = c.calls.LastCallList()->items;
    ASSERT_EQ(all.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(all[size_t(i)]->index, i - 1);
        EXPECT_EQ(all[size_t(i)]->name, QStringLiteral("0171"));
        EXPECT_EQ(all[size_t(i)]->number, QStringLiteral("0171"));
    }
    EXPECT_EQ(c.calls.day(2)->items.size(), 3u);
    // An amount of zero or below adds nothing. The reference taken above still looks at the same
    // list, so its size has to stay at 3.
    c.calls.GenerateCallListFromOne(0, QStringLiteral("Ausgehend"), QStringLiteral("X"), {}, 0);
    c.calls.GenerateCallListFromOne(-2, QStringLiteral("Ausgehend"), QStringLiteral("X"), {}, 0);
    EXPECT_EQ(all.size(), 3u);
}

TEST(CallList, AnUnknownCallerDrawsOnlyTheIncomingStatesAndADrawnDayIsNeverLastWeek)
{
    // Either half can make a caller unknown: the name "Unbekannter Anrufer", the number
    // "Unbekannt", or an empty number. One of them is enough, as the pairs with Mara show.
    const std::pair<const char*, const char*> unknown[] = {
        {"Unbekannter Anrufer", "0171"}, {"Mara", "Unbekannt"}, {"Mara", ""}, {"", ""}};
    for (const auto& [name, number] : unknown) {
        SCOPED_TRACE(name);
        Calls c;
        // Day 8 has no group of its own; it asks for a drawn day for each call. The draw gives 0
        // to 6, so the group of day 7 stays empty unless 7 is asked for by number.
        c.calls.GenerateCallListFromOne(60, QStringLiteral("Random"), QString::fromUtf8(name),
                                        QString::fromUtf8(number), 8);
        for (const CallPtr& call : c.calls.LastCallList()->items) {
            EXPECT_TRUE(call->callState == QStringLiteral("Eingehend") ||
                        call->callState == QStringLiteral("Eingehend Unbeantwortet"))
                << qPrintable(call->callState);
            EXPECT_GE(call->daysAgo, 0);
            EXPECT_LE(call->daysAgo, 6);
        }
        EXPECT_TRUE(c.calls.day(7)->items.empty());
    }
    Calls known;
    // A known caller can draw all four states. With 200 calls, a state missing by chance is next
    // to impossible: if the four were equally likely, the odds would be about 4 * 0.75^200.
    known.calls.GenerateCallListFromOne(200, QStringLiteral("Random"), QStringLiteral("Mara"),
                                        QStringLiteral("0171"), 0);
    QSet<QString> states;
    for (const CallPtr& call : known.calls.LastCallList()->items)
        states.insert(call->callState);
    EXPECT_EQ(states.size(), 4);
}

TEST(CallList, DayGroupsHoldTheirCallsNewestFirstAndOtherDaysNowhere)
{
    Calls c;
    // The element type is deduced from the first entry alone, which is why only that one spells
    // out std::pair. A and C share day 0 to show the order within a group; 9 and -1 are days
    // without a group.
    for (const auto& [name, day] : {std::pair{"A", 0}, {"B", 1}, {"C", 0}, {"D", 9}, {"E", -1}, {"F", 7}})
        c.calls.GenerateCallListFromOne(1, QStringLiteral("Eingehend"), QString::fromUtf8(name), {}, day);
    // C was generated after A and so stands before it. The calls of days 9 and -1 are in no group
    // but still count in the whole list, hence 6 there.
    EXPECT_EQ(namesOf(c.calls.day(0)), (QStringList{QStringLiteral("C"), QStringLiteral("A")}));
    EXPECT_EQ(namesOf(c.calls.day(1)), QStringList{QStringLiteral("B")});
    EXPECT_EQ(namesOf(c.calls.day(7)), QStringList{QStringLiteral("F")});
    EXPECT_EQ(c.calls.LastCallList()->items.size(), 6u);

    // Deleting empties the list and its day groups at once, while the reset list keeps the six
    // calls. Only SortCalls brings the reset list in line with the emptied one.
    c.calls.DeleteAllCalls();
    EXPECT_TRUE(c.calls.LastCallList()->items.empty());
    EXPECT_TRUE(c.calls.day(0)->items.empty());
    EXPECT_EQ(c.calls.LastCallResetList()->items.size(), 6u) << "kept until the next sort";
    c.calls.SortCalls();
    EXPECT_TRUE(c.calls.LastCallResetList()->items.empty());
}

TEST(CallList, RandomCallersComeFromTheNameTables)
{
    for (bool noContacts : {true, false}) {
        SCOPED_TRACE(noContacts);
        Calls c;
        // With noContacts the drawn number goes into the name and the number stays empty.
        // Otherwise the name is a generated one, whose first word comes from surenameList, and the
        // number has its own field.
        c.calls.GenerateCallListFromContacts(40, QStringLiteral("Random"), 8, noContacts);
        for (const CallPtr& call : c.calls.LastCallList()->items) {
            if (noContacts) {
                EXPECT_TRUE(c.names.NumberHandy.contains(call->name));
                EXPECT_TRUE(call->number.isEmpty());
            } else {
                EXPECT_TRUE(c.names.NumberHandy.contains(call->number));
                EXPECT_TRUE(c.names.surenameList.contains(call->name.section(QLatin1Char(' '), 0, 0)));
            }
            EXPECT_LE(call->daysAgo, 6);
        }
    }
}

TEST(CallList, TheViewLabelsOnlyDaysWithCallsInTheirFixedOrder)
{
    Calls c;
    // The tester watches the model's signals and stops the run when they don't fit its rows. It
    // has to be attached before the first rebuild to see every change, and being declared after
    // the calls it goes before the model does.
    QAbstractItemModelTester tester(c.calls.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    c.calls.ShowLastCalls(QStringLiteral("silent"));
    EXPECT_EQ(c.calls.rows()->rowCount(), 0);
    EXPECT_FALSE(c.calls.shown());
    c.calls.GenerateCallListFromOne(1, QStringLiteral("Eingehend"), QStringLiteral("Alt"), {}, 7);
    c.calls.GenerateCallListFromOne(1, QStringLiteral("Anders"), QStringLiteral("Heute"), {}, 0);
    // Day 12 belongs to no group, so this call must not turn up in the rows below, not even under
    // a label.
    c.calls.GenerateCallListFromOne(1, QStringLiteral("Ausgehend"), QStringLiteral("Nie"), {}, 12);
    c.calls.GenerateCallListFromOne(1, QStringLiteral("Ausgehend Unbeantwortet"), QStringLiteral("Drei"), {},
                                    3);
    EXPECT_EQ(c.calls.rows()->rowCount(), 0) << "rows follow only a rebuild";
    // An empty argument rebuilds the rows and shows the list, where "silent" left it hidden. The
    // calls came in with days 7, 0, 12 and 3, but the labels go by day: 0, 3, 7. Three calls with
    // a label each make six rows.
    c.calls.ShowLastCalls({});
    EXPECT_TRUE(c.calls.shown());
    EXPECT_EQ(rowTexts(*c.calls.rows()),
              (QStringList{"# Heute", "Heute", "# vor 3 Tagen", "Drei", "# letzte Woche", "Alt"}));
    CallListModel& rows = *c.calls.rows();
    // Labels take rows 0, 2 and 4, calls rows 1, 3 and 5. "Anders" is not a state the model has an
    // icon for, which gives an empty icon name instead of another state's icon.
    EXPECT_EQ(rows.data(rows.index(1), CallListModel::StateIconRole).toString(), QString());
    EXPECT_EQ(rows.data(rows.index(3), CallListModel::StateIconRole).toString(),
              QStringLiteral("outgoingMissed"));
    EXPECT_EQ(rows.data(rows.index(5), CallListModel::StateIconRole).toString(), QStringLiteral("incoming"));
    // UpdateLastCalls leaves the rows filled but the list hidden, so it can follow a change
    // without opening the list on the screen.
    c.calls.UpdateLastCalls();
    EXPECT_FALSE(c.calls.shown());
    EXPECT_EQ(rows.rowCount(), 6);
}

TEST(CallList, ARowCallsBackTheCallerByNameWithTheContactsPicture)
{
    PhoneDriver phone;
    auto mara = std::make_shared<Contact>();
    mara->name = QStringLiteral("Mara");
    mara->number = QStringLiteral("0171 5");
    ASSERT_TRUE(phone.scene().pictures().AddBigImageToContact(
        *mara, QStringLiteral(":/images/samples/photo0.svg"), QStringLiteral("UP")));
    // The contact goes straight into the loaded phone book, past AddContact, so it gets no letter
    // header. The call-back only needs to find it by its name.
    phone.scene().store().gameData()->contacts.PhoneBook->items.push_back(mara);
    phone.scene().lastCalls().GenerateCallListFromOne(1, QStringLiteral("Eingehend"), QStringLiteral("Mara"),
                                                      QStringLiteral("0171 5"), 0);
    phone.scene().lastCalls().UpdateLastCalls();
    openDialPad(phone);
    phone.tap(phone.find(QStringLiteral("button_LastCalls")));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("PhoneLastCalls"));
    ASSERT_TRUE(phone.findText(QStringLiteral("Heute")));
    QQuickItem* row = phone.find(QStringLiteral("CallRow:Mara"));
    ASSERT_TRUE(row);
    // The button is looked up inside the row, because its object name does not tell which call it
    // belongs to.
    phone.tap(row->findChild<QQuickItem*>(QStringLiteral("CallButton")));
    // The call-back goes out under the contact's name, not the number 0171 5. It also closes the
    // list and returns the navigation to the phone screen.
    EXPECT_EQ(numberLine(phone), QStringLiteral("Mara"));
    EXPECT_EQ(stateLine(phone), QStringLiteral("Ausgehender Anruf"));
    EXPECT_FALSE(phone.find(QStringLiteral("lastContacts_scrollView")));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Phone"));
    EXPECT_FALSE(phone.scene().telephone().elements()->backgroundPicture.isNull())
        << "the contact's full-screen picture";
    EXPECT_EQ(phone.scene().telephone().elements()->backgroundLook, PhoneElements::Look::Solid);
}

TEST(CallList, AMissedCallsCardOpensTheListWithTheCall)
{
    PhoneDriver phone;
    // The caller's name has to be set before the space key is tapped, as the incoming call takes
    // it from there. The two taps leave a missed call and its card.
    phone.scene().main().set(&MainFields::incomingCallName, QStringLiteral("Lena"));
    phone.tapKey(Qt::Key_Space);
    phone.tapKey(Qt::Key_Space);
    phone.tap(phone.find(QStringLiteral("callPopup")));
    phone.advance(300);
    EXPECT_TRUE(phone.findText(QStringLiteral("Heute")));
    QQuickItem* row = phone.find(QStringLiteral("CallRow:Lena"));
    ASSERT_TRUE(row);
    // The icon is a single private-use character drawn as text, so it is compared through the text
    // property and not as an image.
    EXPECT_EQ(row->findChild<QQuickItem*>(QStringLiteral("ContactImage"))->property("text").toString(),
              QStringLiteral("\ue0b4"))
        << "the missed call's icon";
}

TEST(CallList, CallsOfATakeLastUntilTheProfileIsReadAgain)
{
    PhoneDriver phone;
    openDialPad(phone);
    type(phone, QStringLiteral("0301"));
    phone.tap(phone.find(QStringLiteral("Call_Start")));
    phone.tap(phone.find(QStringLiteral("Call_End")));
    EXPECT_EQ(phone.scene().lastCalls().LastCallList()->items.size(), 1u);
    // R reads the stored profile again. The call was never saved, so it is gone.
    phone.tapKey(Qt::Key_R);
    EXPECT_TRUE(phone.scene().lastCalls().LastCallList()->items.empty());

    // The dial pad is still open after the reset, so the second number is typed without opening it
    // again.
    type(phone, QStringLiteral("0302"));
    phone.tap(phone.find(QStringLiteral("Call_Start")));
    phone.tap(phone.find(QStringLiteral("Call_End")));
    // This time the call is saved before the restart and must come back from the file. The rows
    // are ready too, without a call to show them: the label of day 0 and the call, 2 in all.
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    phone.restart();
    ASSERT_EQ(phone.scene().lastCalls().day(0)->items.size(), 1u);
    EXPECT_EQ(phone.scene().lastCalls().day(0)->items[0]->name, QStringLiteral("0302"));
    EXPECT_EQ(phone.scene().lastCalls().rows()->rowCount(), 2);
}

// A long list makes only the rows in view, so it opens as fast as a short one.
TEST(CallList, OnlyTheRowsInViewAreMade)
{
    PhoneDriver phone;
    phone.scene().lastCalls().GenerateCallListFromOne(1000, QStringLiteral("Eingehend"),
                                                      QStringLiteral("Mara"), {}, 8);
    phone.scene().lastCalls().UpdateLastCalls();
    openDialPad(phone);
    phone.tap(phone.find(QStringLiteral("button_LastCalls")));
    phone.advance(300);
    // 1000 calls plus one label for each of the drawn days 0 to 6. With so many calls, a day left
    // empty by chance is practically ruled out.
    EXPECT_EQ(phone.scene().lastCalls().rows()->rowCount(), 1007);
    int made = 0;
    // A lambda can't call itself by an auto name, hence the std::function. It walks the visual
    // children, since that is the tree in which the list places its rows.
    std::function<void(QQuickItem*)> count = [&](QQuickItem* item) {
        made += item->objectName() == QLatin1String("CallRow:Mara");
        for (QQuickItem* child : item->childItems())
            count(child);
    };
    count(phone.window().contentItem());
    // The bounds are loose on purpose of the check: more than a few rows must exist to fill the
    // view, but nowhere near 1000. The exact count hangs on the row height and on how many rows
    // the list keeps ready outside the view.
    EXPECT_GT(made, 3);
    EXPECT_LT(made, 30);
}

TEST(CallList, ALongNameElidesAtTheSizeOfTheOthers)
{
    PhoneDriver phone;
    const QString name = QStringLiteral("Alexander von Hohenberg-Wagner-Lindqvist");
    phone.scene().lastCalls().GenerateCallListFromOne(1, QStringLiteral("Eingehend"), name, {}, 0);
    phone.scene().lastCalls().UpdateLastCalls();
    openDialPad(phone);
    phone.tap(phone.find(QStringLiteral("button_LastCalls")));
    QQuickItem* row = phone.find(QStringLiteral("CallRow:") + name);
    ASSERT_TRUE(row);
    QQuickItem* text = row->findChild<QQuickItem*>(QStringLiteral("NameText"));
    ASSERT_TRUE(text);
    // Truncated is true only when the text was really cut. The size is read from fontInfo, which
    // tells the size in use, so a text shrunk to fit would show up as less than 60.
    EXPECT_TRUE(text->property("truncated").toBool());
    EXPECT_EQ(text->property("fontInfo").value<QJSValue>().property("pixelSize").toInt(), 60);
}
