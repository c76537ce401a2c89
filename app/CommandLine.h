#pragma once
// The program's options: kestrune [--data-dir DIR] [--size WxH] [--fullscreen] [--help] [--version]

#include <QSize>
#include <QString>
#include <QStringList>

struct CommandLine {
    QString dataDir; // empty: the platform's application data location
    QSize size{1080, 2400};
    bool sizeGiven = false;
    bool fullscreen = false;
    bool help = false;
    bool version = false;
    QString error; // the first fault in the options, or empty

    static CommandLine parse(const QStringList& arguments);
    static QString usage();
};
