// The screens' layout file: the shipped one reads, a broken one names the file and the field, and
// a scene set up from a layout that lacks a node fails naming it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "BrokenLayout.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/storage/TempFolder.h"
#include "game/Scenes/GameSession.h"
#include "game/Scenes/UiLayout.h"

namespace {

using namespace layout_testing;
using Vesk::Scenes::UiLayout;

json ShippedLayout() {
    return Shipped("scenes/Ui.json");
}

UiLayout Read(const json& document) {
    return UiLayout::FromJson(engine::JsonReader(document, "scenes/Ui.json"));
}

TEST(UiLayoutTest, TheShippedLayoutReads) {
    const UiLayout layout = Read(ShippedLayout());
    EXPECT_EQ(layout.Node("Battle.Wave").FontSize, 22.0f);
    EXPECT_EQ(layout.BarChestSprites.size(), 4U);
    EXPECT_EQ(layout.Chest.BodySprites.size(), 4U);
}

// Reading the file cannot tell which nodes the screens will want, so a missing one shows up when
// it is asked for. The dot belongs to the key and is no nesting: "Nowhere.Button" gives the
// pointer "/Nodes/Nowhere.Button".
TEST(UiLayoutTest, AMissingNodeIsNamedWhenAsked) {
    const UiLayout layout = Read(ShippedLayout());
    try {
        (void)layout.Node("Nowhere.Button");
        FAIL() << "found a node the file lacks";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.File(), "scenes/Ui.json");
        EXPECT_EQ(error.Pointer(), "/Nodes/Nowhere.Button");
    }
}

class UiLayoutErrorTest : public ::testing::TestWithParam<BrokenLayout> {};

TEST_P(UiLayoutErrorTest, NamesTheFileAndTheField) {
    ExpectNamed(Read, Broken(ShippedLayout(), GetParam()), "scenes/Ui.json", GetParam());
}

// The cases cover different kinds of fault: a missing section, three sprites where the shipped
// file has four, a word in place of a size, a negative font size and a mass of exactly 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiLayoutErrorTest,
    ::testing::Values(
        BrokenLayout{"NoChest", json::json_pointer("/Chest"), json::value_t::discarded, "/Chest"},
        BrokenLayout{"ThreeChestSprites", json::json_pointer("/BarChestSprites"),
                     json::array({"a", "b", "c"}), "/BarChestSprites"},
        BrokenLayout{"WordForASize", json::json_pointer("/Nodes/Battle.Wave/Size"), "wide",
                     "/Nodes/Battle.Wave/Size"},
        BrokenLayout{"NegativeFontSize", json::json_pointer("/Nodes/Battle.Wave/FontSize"), -3,
                     "/Nodes/Battle.Wave/FontSize"},
        BrokenLayout{"WeightlessOrb", json::json_pointer("/Orb/Mass"), 0, "/Orb/Mass"}),
    CaseName);

TEST(UiLayoutTest, TheSceneFailsToSetUpFromALayoutThatLacksANode) {
    // The test damages a copy of the whole asset folder, so the shipped files stay as they are for
    // the other tests.
    const testing_support::TempFolder assets;
    std::filesystem::copy(BRIMHOLDS_ASSETS_DIR, assets.Path(),
                          std::filesystem::copy_options::recursive);
    json document = ShippedLayout();
    document["Nodes"].erase("Start.BattleButton");
    // The stream is a temporary, closed at the end of this statement, so the complete file is on
    // disk before anything loads from the copy.
    std::ofstream(assets.Path() / "scenes" / "Ui.json") << document.dump();
    const testing_support::TempFolder data;
    engine::Runtime runtime;
    const engine::Resources resources(assets.Path());
    runtime.Local<engine::AudioSystem>().LoadAssets(resources);
    // Built outside the try block on purpose of the check: starting the session must succeed, and
    // the error has to come from setting up the scene. It is declared last, so it is destroyed
    // before the runtime, resources and folders it was given.
    Vesk::Scenes::GameSession session(runtime, resources, data.Path());

    try {
        session.LoadGameScene();
        FAIL() << "the scene was set up";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.File(), "scenes/Ui.json");
        EXPECT_EQ(error.Pointer(), "/Nodes/Start.BattleButton");
    }
}

}  // namespace
