/*
 * Turns the bootstrap scene's JSON into plain structs, from the whole scene down to a single
 * label. Each FromJson reads its own keys and leaves nested structs to the reader. Every field is
 * required, so the defaults in the header never stand in for a missing key.
 */
#include "game/Scenes/BootstrapSceneLayout.h"

#include "game/Configs/ConfigReading.h"

namespace Vesk::Scenes {

namespace {

using Brimholds::Data::RequiredColour;
using Brimholds::Data::RequiredId;

constexpr float kLargestFont = 400.0f;

}  // namespace

// The size must lie between 1 and 400, so a label cannot be hidden by giving it size 0.
LabelLook LabelLook::FromJson(const engine::JsonReader& reader) {
    return {.Text = reader.Required<std::string>("Text"),
            .Rect = reader.Required<UiRect>("Rect"),
            .FontSize = reader.Required<float>("FontSize", 1.0f, kLargestFont),
            .Colour = RequiredColour(reader, "Colour")};
}

SplashLayout SplashLayout::FromJson(const engine::JsonReader& reader) {
    SplashLayout layout;
    layout.Background = RequiredColour(reader, "Background");
    layout.EmblemSprite = RequiredId(reader, "EmblemSprite");
    layout.Emblem = reader.Required<UiRect>("Emblem");
    layout.Title = reader.Required<LabelLook>("Title");
    layout.Caption = reader.Required<LabelLook>("Caption");
    layout.Bar = reader.Required<UiRect>("Bar");
    layout.BarBackSprite = RequiredId(reader, "BarBackSprite");
    layout.BarFillSprite = RequiredId(reader, "BarFillSprite");
    layout.BarFillColour = RequiredColour(reader, "BarFillColour");
    // Taken off both sides, so an inset of 10 makes the fill 20 units narrower than the bar.
    layout.BarInset = reader.Required<float>("BarInset", 0.0f, 100.0f);
    return layout;
}

// BootstrapScene::Build compares this name exactly with the one in the core settings.
FpsCounterLayout FpsCounterLayout::FromJson(const engine::JsonReader& reader) {
    return {.Name = RequiredId(reader, "Name"), .Label = reader.Required<LabelLook>("Label")};
}

BootstrapSceneLayout BootstrapSceneLayout::FromJson(const engine::JsonReader& reader) {
    return {.Splash = reader.Required<SplashLayout>("Splash"),
            .FpsCounter = reader.Required<FpsCounterLayout>("FpsCounter")};
}

}  // namespace Vesk::Scenes
