/*
 * Reads the shipped game scene layout into a GameSceneLayout, then checks that copies of it with
 * one field damaged are refused with an error naming the file and that field. Every case starts
 * from the shipped JSON, so the damage is the one thing that can make the read fail.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "BrokenLayout.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/JsonReader.h"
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
    // The comparison covers order as well as content, so swapping the two entries in the layout
    // fails here too.
    EXPECT_EQ(layout.SpecialConfigs, (std::vector<std::string>{"units/Gold", "units/Empty"}));
}

class GameSceneLayoutErrorTest : public ::testing::TestWithParam<BrokenLayout> {};

TEST_P(GameSceneLayoutErrorTest, NamesTheFileAndTheField) {
    ExpectNamed(Read, Broken(ShippedLayout(), GetParam()), "scenes/Game.json", GetParam());
}

// Apart from the first case, the replacement keeps a believable JSON type, so it takes a check of
// size or range to refuse it: two coordinates, an empty list, one slot, an angle of 0.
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
        BrokenLayout{"OneSlot", json::json_pointer("/DrawMachine/Slots"), 1, "/DrawMachine/Slots"},
        BrokenLayout{"FlatFieldOfView", json::json_pointer("/Cameras/Battle/FieldOfView"), 0,
                     "/Cameras/Battle/FieldOfView"}),
    CaseName);

}  // namespace
