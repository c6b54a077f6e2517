#pragma once
// How the bootstrap scene looks: the splash (its background, emblem, title, caption and progress
// bar) and the frame-rate counter template. Read from scenes/Bootstrap.json.

#include "engine/math/Colour.h"
#include "engine/resources/JsonReader.h"
#include "game/Scenes/GameSceneLayout.h"

#include <string>

namespace Vesk::Scenes {

// A line of text on the 1080 x 1920 canvas.
struct LabelLook {
    std::string Text;
    UiRect Rect;
    float FontSize = 36.0f;
    engine::Colour Colour = engine::Colour::White();

    [[nodiscard]] static LabelLook FromJson(const engine::JsonReader& reader);
};

struct SplashLayout {
    engine::Colour Background;
    std::string EmblemSprite;
    UiRect Emblem;
    LabelLook Title;
    LabelLook Caption;
    UiRect Bar;
    std::string BarBackSprite;
    std::string BarFillSprite;
    engine::Colour BarFillColour = engine::Colour::White();
    // The fill's inset from the bar's edges, in canvas units.
    float BarInset = 0.0f;

    [[nodiscard]] static SplashLayout FromJson(const engine::JsonReader& reader);
};

struct FpsCounterLayout {
    // The template's name, which the core settings' FpsCounter must give.
    std::string Name;
    LabelLook Label;

    [[nodiscard]] static FpsCounterLayout FromJson(const engine::JsonReader& reader);
};

struct BootstrapSceneLayout {
    static constexpr const char* kAssetName = "scenes/Bootstrap";

    SplashLayout Splash;
    FpsCounterLayout FpsCounter;

    [[nodiscard]] static BootstrapSceneLayout FromJson(const engine::JsonReader& reader);
};

}  // namespace Vesk::Scenes
