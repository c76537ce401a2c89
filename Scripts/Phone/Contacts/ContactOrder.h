#pragma once
// The order of the phone book: its letter headers, derived from the names, and the sort by the
// collation of the device's language, so that a header stands right before its names.

#include "Scripts/DataPersistance/SerializeableTypes/SerializableLists.h"

#include <QCollator>
#include <QStringList>

namespace contactOrder {
// "A" to "Z".
const QStringList& Letters();
// A header's name is exactly one of the 26 capital letters.
bool isHeader(const QString& name);
// Removes every header and appends one for each letter that begins a name, in letter order.
void MakeContactBook(SerializableContactList& book);
// Case-sensitive, by the device's language, or by German rules on a device that names none.
QCollator collator();
void sort(SerializableContactList& book);
// The book as it is shown and stored: one header for each letter that begins a name, none
// other, and in order.
void order(SerializableContactList& book);
} // namespace contactOrder
