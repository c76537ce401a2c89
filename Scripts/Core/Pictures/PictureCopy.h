#pragma once
// Copies every picture of one profile's folder into the selected profile's and points the
// stored references at the copies, so that the two profiles share no picture file afterwards.

#include "Scripts/Classes/ChatHistory.h"
#include "Scripts/Core/Pictures/PictureFolder.h"

#include <QStringList>

#include <memory>
#include <vector>

class Pictures;
class SerializablePictureDictionary;

class PictureCopy {
public:
    PictureCopy(const PictureFolder& folder, QString oldProfile);

    // False when a picture could not be written; its reference keeps naming the old file.
    bool run(Pictures& pictures, const std::vector<ChatHistoryPtr>& chats, QStringList& usedGeneric);

private:
    using Dictionary = std::shared_ptr<SerializablePictureDictionary>;
    // Copies one dictionary pair of a kind; the fields become new dictionaries.
    void copyKind(pictureNames::Kind kind, Dictionary& paths, Dictionary& orientations,
                  QStringList* usedGeneric);
    // Copies one file and gives the reference it has afterwards.
    QString copied(const QString& source, const QString& target);
    void copyChats(Pictures& pictures, const std::vector<ChatHistoryPtr>& chats);
    void copyMessages(const std::vector<ChatHistoryPtr>& chats);
    QString copiedMessagePicture(const QString& name, const QString& whole);

    const PictureFolder& m_folder;
    QString m_old;
    QString m_new;
    bool m_ok = true;
};
