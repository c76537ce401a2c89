#pragma once
// The built-in tables of first names, surnames and telephone numbers that the contact, call and
// chat generators draw from. Every number lies in the ranges kept free for film and television,
// so no number seen on screen belongs to anybody.

#include <QStringList>

class NameList {
public:
    // Fills the tables, appending to them; the scene runs it once, when the phone starts.
    void MakeList();

    QStringList surenameList; // first names, despite the name
    QStringList lastnameList;
    QStringList NumberListBerlin;
    QStringList NumberListFrankfurtM;
    QStringList NumberListHamburg;
    QStringList NumberListKöln;
    QStringList NumberListMunich;
    QStringList NumberHandy;
    // Never filled: no generator draws from it.
    QStringList NumberHouse;
};
