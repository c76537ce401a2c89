#pragma once
// The screenshots of a set of screens: each made on a fresh phone, in both skins, at each size,
// written as <name>-<dark|light>-<W>x<H>.png into the folder KESTRUNE_SCREENSHOTS names.
// KESTRUNE_SHOT keeps only the shots whose names hold it.

#include "tests/look/ShotSizes.h"
#include "tests/support/PhoneDriver.h"

#include <QSize>
#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace testing_support {

struct Shot {
    const char* name;
    std::function<void(PhoneDriver&)> prepare;
    QByteArray settingsJson{}; // the phone's settings.json, when the shot needs one
};

// The folder to write to; empty when no screenshots are asked for.
QString shotFolder();
void takeShots(const QString& folder, std::span<const Shot> shots,
               const std::vector<QSize>& sizes = shotSizes());

} // namespace testing_support
