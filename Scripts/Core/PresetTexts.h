#pragma once
// The preset texts of random conversations, one table per kind of message. The generators
// never draw the last entry of a table.

#include <QString>
#include <QStringList>

struct PresetTexts {
    QStringList MessageList;  // statements; the first points to the maker's web site, if any
    QStringList introList;    // greetings
    QStringList questionList; // questions
    QStringList reactionList; // reactions

    static PresetTexts make(const QString& siteUrl);
};
