#pragma once
// One phone-book entry; a header entry is one capital letter with an empty number.

#include <QString>

#include <memory>

struct Contact {
    int index = 0;
    QString name;
    QString number;
    bool bigPicture = false; // a full-screen call picture exists

    bool operator==(const Contact&) const = default;
};

using ContactPtr = std::shared_ptr<Contact>;
