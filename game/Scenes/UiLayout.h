#pragma once
// Where the screens put things and how they look, read from scenes/Ui.json: every interface node
// by name (its rect on the 1080 x 1920 canvas, and as it needs a sprite, a colour, a caption, a
// font size and a scale), the chest's place in the world, the reward orbs and the screens' timing.
// A node the builder asks for and the file lacks fails with the file and the node's pointer.

#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "engine/resources/JsonReader.h"
#include "engine/tween/AnimationCurve.h"
#include "game/MoneyBalance/ExpirienceObject.h"
#include "game/Scenes/GameSceneLayout.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Scenes {

struct UiLook {
    UiRect Rect;
    std::string Sprite;
    engine::Colour Colour = engine::Colour::White();
    std::string Text;
    float FontSize = 0.0f;
    float Scale = 1.0f;
    // Fills its parent; the rect is not used.
    bool Stretch = false;

    [[nodiscard]] static UiLook FromJson(const engine::JsonReader& reader);
};

// The reward orbs' flight, authored so a throw comes down in about 2 s.
struct OrbLayout {
    float Size = 1.0f;
    float Mass = 1.0f;
    float Drag = 0.0f;
    // The gravity component's force along -y.
    float Gravity = 9.8f;
    float Radius = 0.3f;
    ExpirienceObject::Throw Throw;

    [[nodiscard]] static OrbLayout FromJson(const engine::JsonReader& reader);
};

struct ChestLayout {
    // The chest's place on the ground, and where it rests out of every camera's view.
    engine::Vec3 Position;
    engine::Vec3 RestOffset;
    engine::Vec2 Size;
    // Per chest kind.
    std::vector<std::string> BodySprites;
    std::vector<std::string> CapSprites;

    [[nodiscard]] static ChestLayout FromJson(const engine::JsonReader& reader);
};

// One era's pictures: its island in the lobby, and its tower, people and line on the era
// transition.
struct EraLook {
    std::string Island;
    std::string Tower;
    std::string People;
    std::string Line;

    [[nodiscard]] static EraLook FromJson(const engine::JsonReader& reader);
};

// One tab of the bottom bar, in tab order.
struct TabLook {
    std::string Caption;
    std::string Icon;

    [[nodiscard]] static TabLook FromJson(const engine::JsonReader& reader);
};

// The lobby's looks: per era (as many eras as the profile has), the stage bar's cell sets (done,
// current, ahead), the five tabs and their backgrounds, and how many unit cards the pick and
// upgrade screens hold.
struct LobbyLayout {
    using CellSprites = std::array<std::string, 3>;

    std::vector<EraLook> Eras;
    std::string LockedIsland;
    CellSprites LeftCells;
    CellSprites MidCells;
    CellSprites RightCells;
    std::string CompleteIcon;
    std::vector<TabLook> Tabs;
    std::string TabSelected;
    std::string TabUnselected;
    std::string TabLock;
    int Cards = 0;
    // The card grids: cards per row and the gaps between cards.
    int CardColumns = 3;
    engine::Vec2 CardSpacing;
    int Stars = 5;

    [[nodiscard]] static LobbyLayout FromJson(const engine::JsonReader& reader);
};

class UiLayout {
public:
    static constexpr const char* kAssetName = "scenes/Ui";

    [[nodiscard]] static UiLayout FromJson(const engine::JsonReader& reader);

    // The file the layout was read from.
    [[nodiscard]] const std::string& File() const { return _file; }
    // Throws engine::AssetError naming the file and the node's pointer when it is missing.
    [[nodiscard]] const UiLook& Node(std::string_view name) const;

    int SortingOrder = 0;
    std::string SettingsSprite;
    std::string PauseSprite;
    // One sprite per chest index, for the end panels' chest bars.
    std::vector<std::string> BarChestSprites;
    engine::AnimationCurve BannerAlpha;
    engine::AnimationCurve CountCurve;
    float CloudTargetX = 960.0f;
    float CloudMoveSeconds = 1.0f;
    float CloudHoldSeconds = 0.5f;
    float ReviveSeconds = 10.0f;
    float SafeAreaOffset = 0.0f;
    ChestLayout Chest;
    OrbLayout Orb;
    LobbyLayout Lobby;

private:
    std::string _file;
    std::map<std::string, UiLook, std::less<>> _nodes;
};

}  // namespace Vesk::Scenes
