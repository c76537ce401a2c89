#include "platform/Preferences.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Preferences, ValuesSurviveAReopenWhateverTheyHold)
{
    QTemporaryDir dir;
    const QString odd = QStringLiteral("Dreh=1 %20\nÄrger [x]");
    {
        Preferences preferences(dir.path());
        EXPECT_FALSE(preferences.has(QStringLiteral("LastProfileID")));
        EXPECT_TRUE(preferences.setString(QStringLiteral("LastProfileID"), odd));
        EXPECT_TRUE(preferences.setInteger(QStringLiteral("DataUpdated"), 1));
    }
    Preferences again(dir.path());
    EXPECT_EQ(again.string(QStringLiteral("LastProfileID")), odd);
    EXPECT_EQ(again.integer(QStringLiteral("DataUpdated")), 1);
    EXPECT_EQ(again.integer(QStringLiteral("AddedMsgTimes")), 0);
}
