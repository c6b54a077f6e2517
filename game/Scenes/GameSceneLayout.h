#pragma once
// Where the game scene puts things and how they look: the battlefield, both towers with their
// aim, spawn and trail points, the four camera views, the coin, the draw machine and the speed
// button, and the reels' special entries. Read from scenes/Game.json.

#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "engine/resources/JsonReader.h"
#include "engine/tween/AnimationCurve.h"
#include "game/Players/SideColours.h"

#include <string>
#include <vector>

namespace Vesk::Scenes {

// A sprite in the world: standing up facing the camera, or flat on the ground.
struct SpriteLook {
    std::string Sprite;
    engine::Vec3 Position;
    engine::Vec2 Size;
    engine::Colour Colour = engine::Colour::White();
    bool Flat = false;
    int SortingOrder = 0;

    [[nodiscard]] static SpriteLook FromJson(const engine::JsonReader& reader);
};

struct TowerLayout {
    // Where the tower's spawn point stands.
    engine::Vec3 Position;
    // Degrees about the vertical axis; the tower's points are turned with it.
    float Yaw = 0.0f;
    std::string Sprite;
    std::string RuinSprite;
    engine::Vec2 Size;

    [[nodiscard]] static TowerLayout FromJson(const engine::JsonReader& reader);
};

struct CameraLayout {
    engine::Vec3 Position;
    engine::Vec3 LookAt;
    float FieldOfView = 40.0f;
    // The scene's own priority, before the first switch.
    int Priority = 0;

    [[nodiscard]] static CameraLayout FromJson(const engine::JsonReader& reader);
};

// A node on the 1080 x 1920 canvas.
struct UiRect {
    engine::Vec2 Anchor;
    engine::Vec2 Position;
    engine::Vec2 Size;

    [[nodiscard]] static UiRect FromJson(const engine::JsonReader& reader);
};

struct DrawMachineLayout {
    UiRect Frame;
    UiRect Button;
    UiRect Gold;
    int Reels = 3;
    int Slots = 5;
    // Reel size and the distance between reel centres, in canvas units.
    engine::Vec2 ReelSize;
    float ReelSpacing = 0.0f;
    engine::Vec2 SlotSize;
    // The distance between neighbouring slots along the reel while it spins.
    float SlotPitch = 0.0f;
    float SpeedMove = 0.0f;
    float TotalTime = 0.0f;
    float TimeResult = 1.0f;
    float DelayBetweenCells = 0.1f;
    engine::AnimationCurve SpeedCurve;
    engine::AnimationCurve CurveScaleCellX;
    engine::AnimationCurve CurveScaleCellY;
    engine::AnimationCurve CurveScaleResult;

    [[nodiscard]] static DrawMachineLayout FromJson(const engine::JsonReader& reader);
};

struct GameSceneLayout {
    static constexpr const char* kAssetName = "scenes/Game";

    std::vector<SpriteLook> Field;
    TowerLayout PlayerTower;
    TowerLayout EnemyTower;
    // Tower-local points.
    engine::Vec3 AttackTarget;
    std::vector<engine::Vec3> SpawnPoints;
    engine::Vec3 TrailStart;
    CameraLayout LobbyCam;
    CameraLayout BattleCam;
    CameraLayout TowerViewCam;
    CameraLayout ChestCam;
    SpriteLook Coin;
    DrawMachineLayout DrawMachine;
    UiRect SpeedButton;
    // The towers' own bars, with their health as a number.
    UiRect PlayerTowerBar;
    UiRect EnemyTowerBar;
    // One per speed step.
    std::vector<std::string> SpeedSprites;
    // Asset names of the entries the reels show after the picked units.
    std::vector<std::string> SpecialConfigs;
    // What each side's figures wear; the reels show the player's.
    SideColours Sides;

    [[nodiscard]] static GameSceneLayout FromJson(const engine::JsonReader& reader);
};

}  // namespace Vesk::Scenes
