#pragma once
// What the device says about itself: its model, its operating system and the program's version,
// as they appear in the log file and the log upload.

#include <QString>

struct DeviceInfo {
    QString model;
    QString operatingSystem;
    QString appVersion;

    static DeviceInfo current();
};
