/*
 * The members are built in the order they are declared, each after the peers it takes, and the
 * folder is removed last.
 */
#pragma once
// A controller with real peers on a temporary data folder, without views.

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"

#include <QTemporaryDir>

template <typename ClockType> struct MainFixture {
    QTemporaryDir dir;
    ClockType clock;
    Screen screen{QSize(1080, 2400)};
    Preferences preferences{dir.path()};
    DataPersistanceManager store{
        {dir.path(), QStringLiteral("data.phone"), false, QStringLiteral("Vireto"), {}}, preferences};
    SkinHandler skins;
    MAIN main{{clock, screen, store, skins}};

    MainFixture()
    {
        // The owners are added before the store starts, so that they are known when it first hands
        // out a profile.
        store.addOwner(&main);
        store.addOwner(&skins);
        store.start();
        main.start();
    }
};
