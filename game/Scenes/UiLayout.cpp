#include "game/Scenes/UiLayout.h"

#include "engine/resources/AssetError.h"
#include "game/Configs/ConfigReading.h"
#include "game/RoundReward/RewardChestCalculator.h"

#include <fmt/format.h>

namespace Vesk::Scenes {

namespace {

using Brimholds::Data::RequiredColour;
using Brimholds::Data::RequiredCurve;
using Brimholds::Data::RequiredVec2;
using Brimholds::Data::RequiredVec3;

constexpr float kMaxSeconds = 60.0f;
constexpr float kMaxExtent = 10000.0f;

// A list with exactly one sprite per chest kind.
std::vector<std::string> ChestSprites(const engine::JsonReader& reader, std::string_view key) {
    auto sprites = reader.Required<std::vector<std::string>>(key);
    if (sprites.size() != Vesk_Brimholds::RoundReward::RewardChestCalculator::kChestCount) {
        reader.Child(key).Fail(
            fmt::format("needs one sprite per chest kind ({})",
                        Vesk_Brimholds::RoundReward::RewardChestCalculator::kChestCount));
    }
    return sprites;
}

}  // namespace

UiLook UiLook::FromJson(const engine::JsonReader& reader) {
    UiLook look;
    look.Stretch = reader.Optional<bool>("Stretch", false);
    if (!look.Stretch) {
        look.Rect = UiRect::FromJson(reader);
    }
    look.Sprite = reader.Optional<std::string>("Sprite", "");
    if (reader.Has("Colour")) {
        look.Colour = RequiredColour(reader, "Colour");
    }
    look.Text = reader.Optional<std::string>("Text", "");
    look.FontSize = reader.Optional<float>("FontSize", 0.0f, 0.0f, 1000.0f);
    look.Scale = reader.Optional<float>("Scale", 1.0f, 0.01f, 100.0f);
    return look;
}

OrbLayout OrbLayout::FromJson(const engine::JsonReader& reader) {
    OrbLayout orb;
    orb.Size = reader.Required<float>("Size", 0.01f, 100.0f);
    orb.Mass = reader.Required<float>("Mass", 0.01f, 1000.0f);
    orb.Drag = reader.Required<float>("Drag", 0.0f, 100.0f);
    orb.Gravity = reader.Required<float>("Gravity", 0.0f, 10000.0f);
    orb.Radius = reader.Required<float>("Radius", 0.01f, 10.0f);
    orb.Throw.force = reader.Required<float>("Force", 0.0f, 10000.0f);
    orb.Throw.torque = reader.Required<float>("Torque", 0.0f, 10000.0f);
    orb.Throw.jumpPower = reader.Required<float>("JumpPower", 0.0f, 100.0f);
    orb.Throw.jumpCount = reader.Required<int>("JumpCount", 1, 10);
    orb.Throw.dirFrom = RequiredVec3(reader, "DirFrom");
    orb.Throw.dirTo = RequiredVec3(reader, "DirTo");
    orb.Throw.maxTorque = RequiredVec3(reader, "MaxTorque");
    return orb;
}

ChestLayout ChestLayout::FromJson(const engine::JsonReader& reader) {
    return {.Position = RequiredVec3(reader, "Position"),
            .RestOffset = RequiredVec3(reader, "RestOffset"),
            .Size = RequiredVec2(reader, "Size"),
            .BodySprites = ChestSprites(reader, "BodySprites"),
            .CapSprites = ChestSprites(reader, "CapSprites")};
}

UiLayout UiLayout::FromJson(const engine::JsonReader& reader) {
    UiLayout layout;
    layout._file = reader.File();
    for (const auto& [name, node] : reader.Child("Nodes").Members()) {
        layout._nodes.emplace(name, UiLook::FromJson(node));
    }
    layout.SortingOrder = reader.Required<int>("SortingOrder", -1000, 1000);
    layout.SettingsSprite = reader.Required<std::string>("SettingsSprite");
    layout.PauseSprite = reader.Required<std::string>("PauseSprite");
    layout.BarChestSprites = ChestSprites(reader, "BarChestSprites");
    layout.BannerAlpha = RequiredCurve(reader, "BannerAlpha");
    layout.CountCurve = RequiredCurve(reader, "CountCurve");
    layout.CloudTargetX = reader.Required<float>("CloudTargetX", -kMaxExtent, kMaxExtent);
    layout.CloudMoveSeconds = reader.Required<float>("CloudMoveSeconds", 0.0f, kMaxSeconds);
    layout.CloudHoldSeconds = reader.Required<float>("CloudHoldSeconds", 0.0f, kMaxSeconds);
    layout.ReviveSeconds = reader.Required<float>("ReviveSeconds", 0.0f, kMaxSeconds);
    layout.SafeAreaOffset = reader.Required<float>("SafeAreaOffset", -1.0f, 1.0f);
    layout.Chest = reader.Required<ChestLayout>("Chest");
    layout.Orb = reader.Required<OrbLayout>("Orb");
    return layout;
}

const UiLook& UiLayout::Node(std::string_view name) const {
    const auto found = _nodes.find(name);
    if (found == _nodes.end()) {
        throw engine::AssetError(_file, fmt::format("/Nodes/{}", name), "missing node");
    }
    return found->second;
}

}  // namespace Vesk::Scenes
