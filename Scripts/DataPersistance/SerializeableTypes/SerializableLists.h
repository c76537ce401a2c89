#pragma once
// The profile's lists of records. The file keeps each as parallel lists of plain values
// (see ProfileJson); in memory they are shared by reference between their owner and the
// loaded profile record, so a change through either is the same change.

#include "Scripts/Classes/Call.h"
#include "Scripts/Classes/ChatHistory.h"
#include "Scripts/Classes/Contact.h"
#include "Scripts/Classes/MainContact.h"

#include <QStringList>

#include <memory>
#include <vector>

struct SerializableContactList {
    std::vector<ContactPtr> items;
};

struct SerializableCallList {
    std::vector<CallPtr> items;
};

struct ColorValue {
    double r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ColorValue&) const = default;
};

struct SerializableColorList {
    std::vector<ColorValue> items;
};

struct SerializableMainContactList {
    std::vector<MainContactPtr> items;
};

struct SerializableChatHistory {
    std::vector<ChatHistoryPtr> items;
    // The chat names as the last write or read of this list left them.
    QStringList allNames;

    bool ContainsName(const QString& name) const { return allNames.contains(name); }

    // The chat of that name, compared exactly as it stands, or none.
    ChatHistoryPtr find(const QString& name) const
    {
        for (const ChatHistoryPtr& chat : items)
            if (chat && chat->ContactName == name)
                return chat;
        return {};
    }
};
