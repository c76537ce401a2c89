// The seeded random run over the whole phone. A short run with a fixed seed belongs to every test
// run; KESTRUNE_RANDOM_STEPS and KESTRUNE_RANDOM_SEED make it a long one (see README).

#include "tests/stress/RandomRun.h"
#include "tests/stress/TakeProfile.h"

#include "Scripts/Core/RandomDraw.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <iostream>

using namespace testing_support;

namespace {
// A profile with something in every list: the sample chat with every kind of message, the
// caller's picture, a contact and a wallpaper.
const QByteArray fullProfile =
    R"({"setChat": true, "setPictureBundle": true, "setICPicture": true, "addContact": true,
        "setBGPicture": true})";
} // namespace

TEST(RandomRun, EveryStepKeepsThePhonesRules)
{
    bool set = false;
    const int steps = qEnvironmentVariableIntValue("KESTRUNE_RANDOM_STEPS", &set);
    const qulonglong seed =
        qEnvironmentVariable("KESTRUNE_RANDOM_SEED", QStringLiteral("20261229")).toULongLong();

    // The phone's own draws (sample texts, names, waveforms) follow the seed too.
    RandomDraw::seedAll(seed);
    PhoneDriver phone({.size = {720, 1600}, .settingsJson = fullProfile});
    stress::prepareTakeProfile(phone, seed);
    stress::RandomRun run(phone, seed);
    const stress::RunFigures figures = run.run(set ? steps : 300);
    RandomDraw::seedAll(0);
    std::cout << "seed " << seed << ": " << figures.steps << " steps, " << figures.saves
              << " saves read back, " << figures.menuOpened << " steps in the menu, " << figures.screenSeen
              << " in an app\n";
    for (const auto& [screen, count] : figures.perScreen)
        std::cout << "  " << screen.toStdString() << ": " << count << "\n";
    EXPECT_TRUE(figures.firstFault.isEmpty()) << "seed " << seed << ", " << figures.firstFault.toStdString();
}
