/*
 * Tests the popup stack by itself, without a phone. Popups are shown by type name, read back
 * through the model's roles, and answered with yes or no and the index of the popup meant. The
 * second test adds a factory and counts which side answers, the caller or the popup.
 */
#include "Scripts/Menu/PopupHost.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace {
// A popup with a Yes of its own, which only counts.
struct Confirming : MenuPopup {
    int confirmed = 0;
    void confirm() override { ++confirmed; }
};
} // namespace

TEST(PopupHost, StacksPopupsAndRemovesTheTopmostFirst)
{
    PopupHost host;
    QAbstractItemModelTester tester(&host);
    host.ShowPopup(QStringLiteral("YNPopup"), QStringLiteral("Titel"), QStringLiteral("Frage?"));
    host.ShowPopup(QStringLiteral("AppPicker"), QStringLiteral("Apps"), QStringLiteral("ignored"));
    EXPECT_EQ(host.count(), 2);
    EXPECT_TRUE(host.shown());
    EXPECT_EQ(host.data(host.index(0), PopupHost::TextRole).toString(), QStringLiteral("Frage?"));
    // Only the yes/no popup carries a text.
    EXPECT_EQ(host.data(host.index(1), PopupHost::TextRole).toString(), QString());

    host.PopupCancel();
    EXPECT_EQ(host.topType(), QStringLiteral("YNPopup"));
    EXPECT_TRUE(host.shown());
    host.PopupCancel();
    EXPECT_EQ(host.count(), 0);
    EXPECT_FALSE(host.shown());
    // Cancelling an empty stack changes nothing.
    host.PopupCancel();
    EXPECT_FALSE(host.shown());

    // An unknown type adds nothing, though the panel shows.
    host.ShowPopup(QStringLiteral("Unknown"), QStringLiteral("x"));
    EXPECT_EQ(host.count(), 0);
    EXPECT_TRUE(host.shown());
}

TEST(PopupHost, BindsTheCallersActionsOrLeavesYesToThePopup)
{
    PopupHost host;
    Confirming* logic = nullptr;
    // For a type the factory does not know it returns null, and the popup is added all the same.
    host.setFactory([&logic](const QString& type, QObject* parent) -> MenuPopup* {
        if (type != QLatin1String("addCustomColor"))
            return nullptr;
        logic = new Confirming;
        logic->setParent(parent);
        return logic;
    });
    int yes = 0, no = 0;
    host.ShowPopup(
        QStringLiteral("YNPopup"), QStringLiteral("t"), {}, [&] { ++yes; }, [&] { ++no; });
    host.yes(0);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(host.count(), 1) << "a Yes that does not close leaves the popup";

    // A popup that binds its own Yes never runs the caller's; its No still runs the caller's.
    host.ShowPopup(
        QStringLiteral("addCustomColor"), QStringLiteral("t"), {}, [&] { ++yes; },
        [&] { host.PopupCancel(); });
    host.yes(1);
    EXPECT_EQ(yes, 1);
    ASSERT_NE(logic, nullptr);
    // Read before the No below, whose action takes this popup off the stack.
    EXPECT_EQ(logic->confirmed, 1);
    host.no(1);
    EXPECT_EQ(host.count(), 1);

    // The message editor binds both of its buttons itself.
    host.ShowPopup(
        QStringLiteral("editMsg"), QStringLiteral("t"), {}, [&] { ++yes; }, [&] { ++no; });
    // Index 1 again: the popup that had it is gone.
    host.yes(1);
    host.no(1);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
}
