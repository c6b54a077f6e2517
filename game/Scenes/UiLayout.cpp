/*
 * Turns the interface JSON into typed layout structs and checks ranges and list lengths while
 * loading, so the screens can rely on them. UiLayout::FromJson is the entry point: it reads the
 * named nodes through UiLook, then the shared values, then the chest, orb and lobby parts through
 * their own readers. The helpers in the unnamed namespace add the length checks that a plain list
 * read does not make. After loading, Node looks the looks up by name.
 */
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

// The first caps the cloud and revive durations at one minute; the second limits CloudTargetX on
// both sides of zero.
constexpr float kMaxSeconds = 60.0f;
constexpr float kMaxExtent = 10000.0f;

// A list with exactly one sprite per chest kind.
std::vector<std::string> ChestSprites(const engine::JsonReader& reader, std::string_view key) {
    auto sprites = reader.Required<std::vector<std::string>>(key);
    if (sprites.size() != Vesk_Brimholds::RoundReward::RewardChestCalculator::kChestCount) {
        // Failing through the child reader ties the error to the list itself rather than to the
        // object around it.
        reader.Child(key).Fail(
            fmt::format("needs one sprite per chest kind ({})",
                        Vesk_Brimholds::RoundReward::RewardChestCalculator::kChestCount));
    }
    return sprites;
}

// The first two are exact list lengths, the last two upper bounds. kMaxCards limits both the card
// count and the column count.
constexpr int kEras = 4;
constexpr int kTabs = 5;
constexpr int kMaxCards = 64;
constexpr int kMaxStars = 10;

// The order in the file carries the meaning: done, current, ahead. The indexing relies on Fail not
// returning, since with two sprites the third index would be past the end.
LobbyLayout::CellSprites CellSet(const engine::JsonReader& reader, std::string_view key) {
    const auto sprites = reader.Required<std::vector<std::string>>(key);
    if (sprites.size() != 3) {
        reader.Child(key).Fail("needs the done, current and ahead sprites");
    }
    return {sprites[0], sprites[1], sprites[2]};
}

// The count and the description together form the message: four entries under "Tabs" give "needs 5
// tabs, one per tab of the bar".
template <class Look>
std::vector<Look> Exactly(const engine::JsonReader& reader, std::string_view key, std::size_t count,
                          std::string_view what) {
    auto looks = reader.Required<std::vector<Look>>(key);
    if (looks.size() != count) {
        reader.Child(key).Fail(fmt::format("needs {} {}", count, what));
    }
    return looks;
}

}  // namespace

EraLook EraLook::FromJson(const engine::JsonReader& reader) {
    return {.Island = reader.Required<std::string>("Island"),
            .Tower = reader.Required<std::string>("Tower"),
            .People = reader.Required<std::string>("People"),
            .Line = reader.Required<std::string>("Line")};
}

TabLook TabLook::FromJson(const engine::JsonReader& reader) {
    return {.Caption = reader.Required<std::string>("Caption"),
            .Icon = reader.Required<std::string>("Icon")};
}

LobbyLayout LobbyLayout::FromJson(const engine::JsonReader& reader) {
    LobbyLayout lobby;
    lobby.Eras = Exactly<EraLook>(reader, "Eras", kEras, "eras, one per era");
    lobby.LockedIsland = reader.Required<std::string>("LockedIsland");
    lobby.LeftCells = CellSet(reader, "LeftCells");
    lobby.MidCells = CellSet(reader, "MidCells");
    lobby.RightCells = CellSet(reader, "RightCells");
    lobby.CompleteIcon = reader.Required<std::string>("CompleteIcon");
    lobby.Tabs = Exactly<TabLook>(reader, "Tabs", kTabs, "tabs, one per tab of the bar");
    lobby.TabSelected = reader.Required<std::string>("TabSelected");
    lobby.TabUnselected = reader.Required<std::string>("TabUnselected");
    lobby.TabLock = reader.Required<std::string>("TabLock");
    // Cards and columns are each checked against 1 to 64 but not against each other: 3 cards in 5
    // columns pass, 0 columns fail.
    lobby.Cards = reader.Required<int>("Cards", 1, kMaxCards);
    lobby.CardColumns = reader.Required<int>("CardColumns", 1, kMaxCards);
    lobby.CardSpacing = RequiredVec2(reader, "CardSpacing");
    lobby.Stars = reader.Required<int>("Stars", 1, kMaxStars);
    return lobby;
}

UiLook UiLook::FromJson(const engine::JsonReader& reader) {
    UiLook look;
    // Read first because it decides whether a rect is required: a stretched node may leave its
    // rect out.
    look.Stretch = reader.Optional<bool>("Stretch", false);
    if (!look.Stretch) {
        look.Rect = UiRect::FromJson(reader);
    }
    look.Sprite = reader.Optional<std::string>("Sprite", "");
    // A missing colour keeps the struct's white, while one that is present has to be valid.
    if (reader.Has("Colour")) {
        look.Colour = RequiredColour(reader, "Colour");
    }
    look.Text = reader.Optional<std::string>("Text", "");
    // Zero means no size was given. UiMaker adds a label for an empty text only when the size is
    // above zero, which lets a node hold a caption filled in later.
    look.FontSize = reader.Optional<float>("FontSize", 0.0f, 0.0f, 1000.0f);
    look.Scale = reader.Optional<float>("Scale", 1.0f, 0.01f, 100.0f);
    return look;
}

// The throw's values lie flat beside the orb's own in the JSON. Size, mass and radius must be
// above zero, while drag, gravity and force may be zero; gravity is a magnitude, so it is not
// negative.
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

// Fields are read in the order written, so with several bad entries the first one here is
// reported.
ChestLayout ChestLayout::FromJson(const engine::JsonReader& reader) {
    return {.Position = RequiredVec3(reader, "Position"),
            .RestOffset = RequiredVec3(reader, "RestOffset"),
            .Size = RequiredVec2(reader, "Size"),
            .BodySprites = ChestSprites(reader, "BodySprites"),
            .CapSprites = ChestSprites(reader, "CapSprites")};
}

UiLayout UiLayout::FromJson(const engine::JsonReader& reader) {
    UiLayout layout;
    // Kept so that Node can still name the file after the reader is gone.
    layout._file = reader.File();
    // Every node is parsed now, so a malformed one fails the load even if no screen asks for it.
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
    layout.Lobby = reader.Required<LobbyLayout>("Lobby");
    return layout;
}

// The map's transparent comparator lets find take the view without building a string. The returned
// reference points into the map, so it must not outlive this layout.
const UiLook& UiLayout::Node(std::string_view name) const {
    const auto found = _nodes.find(name);
    if (found == _nodes.end()) {
        throw engine::AssetError(_file, fmt::format("/Nodes/{}", name), "missing node");
    }
    return found->second;
}

}  // namespace Vesk::Scenes
