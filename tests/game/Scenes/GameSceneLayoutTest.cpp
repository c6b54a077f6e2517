#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "engine/resources/AssetError.h"
#include "engine/resources/JsonReader.h"
#include "game/Scenes/GameSceneLayout.h"

namespace {

using nlohmann::json;
using Vesk::Scenes::GameSceneLayout;

json ShippedLayout() {
    std::ifstream file(std::string(BRIMHOLDS_ASSETS_DIR) + "/scenes/Game.json");
    return json::parse(file);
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

struct BrokenLayout {
    const char* name;
    json::json_pointer field;
    json value;
    const char* pointer;
};

class GameSceneLayoutErrorTest : public ::testing::TestWithParam<BrokenLayout> {};

TEST_P(GameSceneLayoutErrorTest, NamesTheFileAndTheField) {
    json document = ShippedLayout();
    if (GetParam().value.is_discarded()) {
        document.erase(GetParam().field.to_string().substr(1));
    } else {
        document[GetParam().field] = GetParam().value;
    }
    try {
        (void)Read(document);
        FAIL() << "read a broken layout";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.File(), "scenes/Game.json");
        EXPECT_EQ(error.Pointer(), GetParam().pointer);
    }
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
        BrokenLayout{"OneSlot", json::json_pointer("/DrawMachine/Slots"), 1, "/DrawMachine/Slots"},
        BrokenLayout{"FlatFieldOfView", json::json_pointer("/Cameras/Battle/FieldOfView"), 0,
                     "/Cameras/Battle/FieldOfView"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
