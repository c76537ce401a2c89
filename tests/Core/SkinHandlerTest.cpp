/*
 * Checks how a design number and a keyboard style become the skins in the handler's slots.
 * LoadData takes both numbers from a profile, and ChangeSkin then fills the slots, so a test that
 * needs the style loads first and changes afterwards.
 */
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Core/Skins.h"

#include <gtest/gtest.h>

TEST(SkinHandler, LightDesignKeepsTheBarsDark)
{
    SkinHandler handler;
    handler.ChangeSkin(1);
    EXPECT_EQ(handler.active_chatSkin, skins::white().chat);
    EXPECT_EQ(handler.active_PhoneSkin, skins::white().phone);
    // Navigation and status bar keep the black skins although the design is white.
    EXPECT_EQ(handler.active_navigationSkin, skins::black().navigation);
    EXPECT_EQ(handler.active_statusbarSkin, skins::black().statusbar);
}

TEST(SkinHandler, UnknownDesignChangesNothing)
{
    SkinHandler handler;
    handler.ChangeSkin(1);
    // Designs 0 and 1 are known; with 2 the white skins of the call before stay.
    handler.ChangeSkin(2);
    EXPECT_EQ(handler.active_chatSkin, skins::white().chat);
}

TEST(SkinHandler, LoadTakesTheDesignButLeavesTheSlots)
{
    SkinHandler handler;
    auto data = GameData::make({});
    data->skin.activeSkin = 1;
    handler.LoadData(data);
    EXPECT_EQ(handler.activeSkin(), 1);
    // The slots still hold the black skins until ChangeSkin is called.
    EXPECT_EQ(handler.active_chatSkin, skins::black().chat);
}

TEST(SkinHandler, KeyboardStyleChoosesTheKeyboardSkin)
{
    struct Case {
        int style;
        int design;
        Skin expected;
    };
    // Style 0 is the modern keyboard and style 1 the other, each in both designs.
    const Case cases[] = {
        {0, 0, skins::black().keyboardModern},
        {1, 0, skins::black().keyboard},
        {0, 1, skins::white().keyboardModern},
        {1, 1, skins::white().keyboard},
    };
    for (const Case& c : cases) {
        SkinHandler handler;
        auto data = GameData::make({});
        data->main.keyboardStyleInt = c.style;
        handler.LoadData(data);
        handler.ChangeSkin(c.design);
        EXPECT_EQ(handler.active_KeyboardSkin, c.expected) << c.style << " " << c.design;
    }
}

TEST(SkinHandler, UnknownKeyboardStyleLeavesTheKeyboardSlot)
{
    SkinHandler handler;
    auto data = GameData::make({});
    data->main.keyboardStyleInt = 5;
    handler.LoadData(data);
    handler.ChangeSkin(1);
    // The design does change to white, but the keyboard keeps the skin it started with.
    EXPECT_EQ(handler.active_KeyboardSkin, skins::black().keyboardModern);
}
