#pragma once
// One call-list entry.

#include <QString>

#include <memory>

struct Call {
    int index = 0;
    QString name;
    QString number;
    QString profilePicture; // the picture shown in its row; never stored
    int daysAgo = 0;
    QString callState;

    bool operator==(const Call&) const = default;
};

using CallPtr = std::shared_ptr<Call>;
