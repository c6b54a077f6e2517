#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

#include "BrokenLayout.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "game/Configs/GameBalance.h"
#include "game/Scenes/GameSceneLayout.h"

namespace {

using namespace layout_testing;
using Vesk::Scenes::GameSceneLayout;

json ShippedLayout() {
    return Shipped("scenes/Game.json");
}

GameSceneLayout Read(const json& document) {
    return GameSceneLayout::FromJson(engine::JsonReader(document, "scenes/Game.json"));
}

TEST(GameSceneLayoutTest, TheShippedLayoutReads) {
    const GameSceneLayout layout = Read(ShippedLayout());
    EXPECT_EQ(layout.DrawMachine.Reels, 3);
    EXPECT_FALSE(layout.SpawnPoints.empty());
    EXPECT_EQ(layout.SpecialConfigs, (std::vector<std::string>{"units/Gold", "units/Empty"}));
}

TEST(GameSceneLayoutTest, EachBattleSpeedStepHasAPictureOfItsOwn) {
    const GameSceneLayout layout = Read(ShippedLayout());
    const engine::Resources resources;
    const engine::SpriteLibrary sprites = engine::SpriteLibrary::Load(resources);
    const auto balance = Vesk::Brimholds::Data::GameBalance::Load(resources);

    EXPECT_EQ(layout.SpeedSprites.size(), balance->MultiplierSpeedOnGame().size());
    const std::set<std::string> distinct(layout.SpeedSprites.begin(), layout.SpeedSprites.end());
    EXPECT_EQ(distinct.size(), layout.SpeedSprites.size());
    for (const std::string& sprite : layout.SpeedSprites) {
        EXPECT_TRUE(sprites.Contains(sprite)) << sprite;
    }
}

class GameSceneLayoutErrorTest : public ::testing::TestWithParam<BrokenLayout> {};

TEST_P(GameSceneLayoutErrorTest, NamesTheFileAndTheField) {
    ExpectNamed(Read, Broken(ShippedLayout(), GetParam()), "scenes/Game.json", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameSceneLayoutErrorTest,
    ::testing::Values(
        BrokenLayout{"NoCameras", json::json_pointer("/Cameras"), json::value_t::discarded,
                     "/Cameras"},
        BrokenLayout{"ShortPosition",
                     json::json_pointer("/PlayerTower/Position"),
                     {0, 0},
                     "/PlayerTower/Position"},
        BrokenLayout{"NoSpawnPoints", json::json_pointer("/SpawnPoints"), json::array(),
                     "/SpawnPoints"},
        BrokenLayout{"NoSpeedPictures", json::json_pointer("/SpeedSprites"), json::array(),
                     "/SpeedSprites"},
        BrokenLayout{"OneSlot", json::json_pointer("/DrawMachine/Slots"), 1, "/DrawMachine/Slots"},
        BrokenLayout{"FlatFieldOfView", json::json_pointer("/Cameras/Battle/FieldOfView"), 0,
                     "/Cameras/Battle/FieldOfView"}),
    CaseName);

}  // namespace
