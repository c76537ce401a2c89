#pragma once
// Which profile ids name a profile: one folder name directly inside the data folder.

#include <QString>

inline bool isProfileFolderName(const QString& id)
{
    return !id.isEmpty() && id != QLatin1String(".") && id != QLatin1String("..") &&
           !id.contains(QLatin1Char('/')) && !id.contains(QLatin1Char('\\')) && !id.contains(QChar(0));
}
