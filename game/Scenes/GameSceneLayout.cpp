/*
 * Turns the scene's JSON into the layout structs and checks it on the way.
 * GameSceneLayout::FromJson reads the top level and, through typed Required calls, has the smaller
 * structs read their own parts. Ranges and non-empty lists are enforced here, so the builders can
 * use the values without testing them again.
 */
#include "game/Scenes/GameSceneLayout.h"

#include "game/Configs/ConfigReading.h"

namespace Vesk::Scenes {

namespace {

using Brimholds::Data::RequiredColour;
using Brimholds::Data::RequiredCurve;
using Brimholds::Data::RequiredSize;
using Brimholds::Data::RequiredSpriteId;
using Brimholds::Data::RequiredVec2;
using Brimholds::Data::RequiredVec3;

constexpr int kMaxReels = 8;
constexpr int kMaxSlots = 16;

}  // namespace

// Picture, position and size have to be given. Without the other keys a sprite is white, upright
// and at sorting order 0.
SpriteLook SpriteLook::FromJson(const engine::JsonReader& reader) {
    SpriteLook look;
    look.Sprite = RequiredSpriteId(reader, "Sprite");
    look.Position = RequiredVec3(reader, "Position");
    look.Size = RequiredSize(reader, "Size");
    // When the key is absent the member keeps its default, white, which the struct already sets.
    if (reader.Has("Colour")) {
        look.Colour = RequiredColour(reader, "Colour");
    }
    look.Flat = reader.Optional<bool>("Flat", false);
    look.SortingOrder = reader.Optional<int>("SortingOrder", 0);
    return look;
}

TowerLayout TowerLayout::FromJson(const engine::JsonReader& reader) {
    return {.Position = RequiredVec3(reader, "Position"),
            .Yaw = reader.Optional<float>("Yaw", 0.0f),
            .Sprite = RequiredSpriteId(reader, "Sprite"),
            .RuinSprite = RequiredSpriteId(reader, "RuinSprite"),
            .Size = RequiredSize(reader, "Size")};
}

// The range stops the field of view short of 180 degrees, where a perspective view has no finite
// width. Priority may be left out and is then 0, which puts all views without one on a level.
CameraLayout CameraLayout::FromJson(const engine::JsonReader& reader) {
    return {.Position = RequiredVec3(reader, "Position"),
            .LookAt = RequiredVec3(reader, "LookAt"),
            .FieldOfView = reader.Required<float>("FieldOfView", 1.0f, 179.0f),
            .Priority = reader.Optional<int>("Priority", 0)};
}

UiRect UiRect::FromJson(const engine::JsonReader& reader) {
    return {.Anchor = RequiredVec2(reader, "Anchor"),
            .Position = RequiredVec2(reader, "Position"),
            .Size = RequiredSize(reader, "Size")};
}

// No entry is optional, so the defaults in the struct matter only for a layout that was not read
// from JSON. The ranges catch unusable numbers early: TotalTime starts at 0.01 and SlotPitch at 1,
// so neither can be zero, whereas ReelSpacing, TimeResult and DelayBetweenCells may be.
DrawMachineLayout DrawMachineLayout::FromJson(const engine::JsonReader& reader) {
    DrawMachineLayout layout;
    layout.Frame = reader.Required<UiRect>("Frame");
    layout.Button = reader.Required<UiRect>("Button");
    layout.Gold = reader.Required<UiRect>("Gold");
    layout.Reels = reader.Required<int>("Reels", 1, kMaxReels);
    // The middle slot shows the result and the ones around it scroll in and out.
    layout.Slots = reader.Required<int>("Slots", 2, kMaxSlots);
    layout.ReelSize = RequiredSize(reader, "ReelSize");
    layout.ReelSpacing = reader.Required<float>("ReelSpacing", 0.0f, 10000.0f);
    layout.SlotSize = RequiredSize(reader, "SlotSize");
    layout.SlotPitch = reader.Required<float>("SlotPitch", 1.0f, 10000.0f);
    layout.SpeedMove = reader.Required<float>("SpeedMove", 1.0f, 100000.0f);
    layout.TotalTime = reader.Required<float>("TotalTime", 0.01f, 60.0f);
    layout.TimeResult = reader.Required<float>("TimeResult", 0.0f, 60.0f);
    layout.DelayBetweenCells = reader.Required<float>("DelayBetweenCells", 0.0f, 10.0f);
    layout.SpeedCurve = RequiredCurve(reader, "SpeedCurve");
    layout.CurveScaleCellX = RequiredCurve(reader, "CurveScaleCellX");
    layout.CurveScaleCellY = RequiredCurve(reader, "CurveScaleCellY");
    layout.CurveScaleResult = RequiredCurve(reader, "CurveScaleResult");
    return layout;
}

GameSceneLayout GameSceneLayout::FromJson(const engine::JsonReader& reader) {
    GameSceneLayout layout;
    layout.Field = reader.Required<std::vector<SpriteLook>>("Field");
    layout.PlayerTower = reader.Required<TowerLayout>("PlayerTower");
    layout.EnemyTower = reader.Required<TowerLayout>("EnemyTower");
    layout.AttackTarget = RequiredVec3(reader, "AttackTarget");
    // The points are bare vectors in an array, so they are read one by one with ReadVec3 instead
    // of by key. They are tower-local, and both towers use the same list.
    for (const engine::JsonReader& point : reader.Array("SpawnPoints")) {
        layout.SpawnPoints.push_back(Brimholds::Data::ReadVec3(point));
    }
    // Reported on the SpawnPoints entry itself, so that the message leads to the right place in
    // the file.
    if (layout.SpawnPoints.empty()) {
        reader.Child("SpawnPoints").Fail("expected at least one spawn point");
    }
    layout.TrailStart = RequiredVec3(reader, "TrailStart");
    // The four views sit together under "Cameras", and their keys are shorter than the members:
    // "Lobby" fills LobbyCam, "TowerView" fills TowerViewCam.
    const engine::JsonReader cameras = reader.Child("Cameras");
    layout.LobbyCam = cameras.Required<CameraLayout>("Lobby");
    layout.BattleCam = cameras.Required<CameraLayout>("Battle");
    layout.TowerViewCam = cameras.Required<CameraLayout>("TowerView");
    layout.ChestCam = cameras.Required<CameraLayout>("Chest");
    layout.Coin = reader.Required<SpriteLook>("Coin");
    layout.DrawMachine = reader.Required<DrawMachineLayout>("DrawMachine");
    layout.SpeedButton = reader.Required<UiRect>("SpeedButton");
    layout.PlayerTowerBar = reader.Required<UiRect>("PlayerTowerBar");
    layout.EnemyTowerBar = reader.Required<UiRect>("EnemyTowerBar");
    layout.SpeedSprites = Brimholds::Data::RequiredSpriteIdList(reader, "SpeedSprites");
    // Only an empty list is refused; a single picture is enough to pass this check.
    if (layout.SpeedSprites.empty()) {
        reader.Child("SpeedSprites").Fail("expected a picture for each battle-speed step");
    }
    // The key must be present, but the list may be empty; the reels then get no special entries
    // from the layout.
    layout.SpecialConfigs = reader.Required<std::vector<std::string>>("SpecialConfigs");
    layout.Sides = reader.Required<SideColours>("SideColours");
    return layout;
}

}  // namespace Vesk::Scenes
