#include "platform/Preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Preferences, ValuesSurviveAReopenWhateverTheyHold)
{
    QTemporaryDir dir;
    const QString odd = QStringLiteral(" Dreh=1 %20\nÄrger [x]\t ");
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

// A file written before blanks were escaped keeps the blank at a value's end.
TEST(Preferences, ARawBlankAtAValuesEndIsPartOfIt)
{
    QTemporaryDir dir;
    QFile file(QDir(dir.path()).filePath(QStringLiteral("preferences.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nLastProfileID=Dreh \nDataUpdated=1\n");
    file.close();
    const Preferences preferences(dir.path());
    EXPECT_EQ(preferences.string(QStringLiteral("LastProfileID")), QStringLiteral("Dreh "));
    EXPECT_EQ(preferences.integer(QStringLiteral("DataUpdated")), 1);
}

// A file saved by an editor that ends its lines with a carriage return reads as one that does
// not: no value of the phone's own ends in one, since it would have been escaped.
TEST(Preferences, ALineEndingInACarriageReturnReadsAsWithout)
{
    QTemporaryDir dir;
    QFile file(QDir(dir.path()).filePath(QStringLiteral("preferences.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\r\nLastProfileID=Dreh%20\r\nDataUpdated=1\r\n");
    file.close();
    const Preferences preferences(dir.path());
    EXPECT_EQ(preferences.string(QStringLiteral("LastProfileID")), QStringLiteral("Dreh "));
    EXPECT_EQ(preferences.integer(QStringLiteral("DataUpdated")), 1);
}
