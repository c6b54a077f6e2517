/*
 * Builds a scene with an inactive machine object and its three reels in the constructor; Start
 * then hands the machine its prices, parts and dependencies and activates it. The button and label
 * pointers are null until Start has run, and FixResults belongs after it, because enabling fills
 * the reels from the roster. Gold flows through AddCoin, which updates the total and tells the
 * machine through the event, while squads sent by the machine end up in the spawns list. Time
 * moves only when a test steps the app.
 */
#pragma once
// A draw machine of three vertical reels of five slots on a headless canvas, with the shipped reel
// timing, a recording gold account and a recording player side: a rig of its own frame length and
// seed, and the test fixture over one.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DrawMachine/Cell.h"
#include "game/DrawMachine/Slot.h"
#include "game/DrawMachine/SpinMachine.h"
#include "game/Unit/UnitsManager.h"
#include "tests/game/Unit/UnitFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace draw_testing {

namespace DrawMechanic = Vesk::DrawMechanic;
using Units = Vesk::UnitsManager::UnitList;

// A power of two, so adding up frame lengths brings no rounding drift into the times the tests
// compare.
inline constexpr double kFrame = 1.0 / 64.0;
inline constexpr std::uint64_t kSeed = 0x5EEDu;
inline constexpr int kCells = 3;
inline constexpr int kSlots = 5;
// Spin and result phases together take 1.5 + 1.0 = 2.5 s for a reel.
inline constexpr float kTotalTime = 1.5f;
inline constexpr float kTimeResult = 1.0f;
// With the top border this spans 400 units, which puts five resting slots 100 apart.
inline constexpr engine::Vec2 kBottom{0.0f, -200.0f};
inline constexpr engine::Vec2 kTop{0.0f, 200.0f};

// Starts from a valid melee unit and overrides what a draw entry needs. The result is shared,
// since the tests recognise an entry on a reel by comparing pointers.
inline std::shared_ptr<Vesk::UnitConfig> MakeEntry(const std::string& name, int id,
                                                   engine::Colour color = {1, 0, 0, 1}) {
    nlohmann::json json = UnitTesting::UnitJson(name, "Melee");
    json["ID"] = id;
    json["IconDraw"] = "Icon/" + name;
    json["Color"] = {color.r, color.g, color.b, color.a};
    // Gold and empty entries are read without a Template; the draws expect no squad from them.
    if (name == Vesk::UnitConfig::kGoldName || name == Vesk::UnitConfig::kEmptyName) {
        json.erase("Template");
    }
    return std::make_shared<Vesk::UnitConfig>(UnitTesting::ReadConfig(json));
}

// One call the machine made to send a squad, with the game time at which it came, so tests can
// measure the pauses around it.
struct SpawnCall {
    std::string name;
    int count = 0;
    double gameTime = 0.0;
};

class DrawMachineRig {
public:
    explicit DrawMachineRig(double frame = kFrame, std::uint64_t seed = kSeed) : app{frame, seed} {
        Runtime().Scenes().AddToBuild("Game", [](engine::Scene&) {});
        scene = &Runtime().Scenes().LoadScene(0);
        engine::GameObject& canvas = scene->CreateObject("Canvas");
        engine::RectTransform::Ensure(canvas);
        canvas.AddComponent<engine::Canvas>();

        machineObject = &canvas.CreateChild("SpinMachine");
        // The object is switched off before the machine component is added. Otherwise the machine
        // would be enabled without the parts and dependencies that Init brings.
        machineObject->SetActive(false);
        engine::RectTransform::Ensure(*machineObject);
        machine = &machineObject->AddComponent<DrawMechanic::SpinMachine>();
        for (int i = 0; i < kCells; ++i) {
            cells.push_back(&MakeCell(*machineObject, i));
        }
        // The selection adds gold and empty to the two units the roster was built with. Its order
        // is the order in which the reels cycle.
        roster->UpdateSelectedList({unitA, unitB, gold, empty});
    }

    engine::Runtime& Runtime() { return app.GetRuntime(); }
    double GameTime() { return app.GetTime().TimeSinceStart(); }

    // Builds the machine with the given draw prices and battle starting gold, and enables it.
    void Start(std::vector<std::int32_t> prices = {0, 10, 10, 10, 10}, std::int32_t startGold = 0) {
        // The first price applies to the first draw after enabling, the second to the draws after
        // it.
        nlohmann::json table = {
            {"Stats", nlohmann::json::array()}, {"PriceDraw", prices}, {"StartGold", startGold}};
        // One row for each of the five default prices, with caps of 50, 100, 150, 200 and 250.
        for (int row = 0; row < 5; ++row) {
            table["Stats"].push_back({{"ExpCap", 50 * (row + 1)}});
        }
        prices_ = std::make_shared<Vesk::Brimholds::Data::BattleExpLevelsConfig>(
            Vesk::Brimholds::Data::BattleExpLevelsConfig::FromJson(
                engine::JsonReader(table, "balance/BattleExpLevels.json")));
        // Init has to come before activation: enabling already writes the labels, fills the reels
        // and pays the starting gold through these dependencies.
        machine->Init(MakeParts(), MakeDependencies());
        machineObject->SetActive(true);
    }

    // Creates new child objects on each call and points the button and label members at them, so
    // it's meant to run once for a rig, from Start.
    DrawMechanic::SpinMachine::Parts MakeParts() {
        DrawMechanic::SpinMachine::Parts parts;
        engine::GameObject& buttonObject = machineObject->CreateChild("ButtonDraw");
        engine::RectTransform::Ensure(buttonObject);
        buttonObject.AddComponent<engine::Image>();
        button = &buttonObject.AddComponent<engine::Button>();
        engine::GameObject& priceObject = buttonObject.CreateChild("Price");
        engine::RectTransform::Ensure(priceObject);
        priceLabel = &priceObject.AddComponent<engine::Text>();
        engine::GameObject& goldObject = machineObject->CreateChild("Gold");
        engine::RectTransform::Ensure(goldObject);
        goldLabel = &goldObject.AddComponent<engine::Text>();
        parts.buttonDraw = button;
        parts.buttonDrawPrice = priceLabel;
        parts.counterCurrentGold = goldLabel;
        for (DrawMechanic::Cell* cell : cells) {
            parts.cells.emplace_back(cell);
        }
        return parts;
    }

    // The callbacks capture this rig and the event is passed by address, so the rig must stay
    // where it is and outlive the machine.
    DrawMechanic::SpinMachine::Dependencies MakeDependencies() {
        DrawMechanic::SpinMachine::Dependencies dependencies;
        dependencies.unitsManager = roster;
        dependencies.addGold = [this](std::int32_t amount) { AddCoin(amount); };
        dependencies.onUpdateGoldValue = &goldChanged;
        dependencies.battleExpLevels = prices_;
        dependencies.spawnUnit = [this](const Vesk::UnitConfig& config, int count) {
            // Thrown before the call is recorded, so a refused squad doesn't appear in the spawns
            // list. The flag is read at the time of the call and can be set after Start.
            if (spawnThrows) {
                throw std::runtime_error("the tower refused the squad");
            }
            spawns.push_back({config.Name(), count, app.GetTime().TimeSinceStart()});
        };
        return dependencies;
    }

    // The round's AddGold.
    void AddCoin(std::int32_t amount) {
        // The total changes first, so listeners receive the new balance and not the amount. A test
        // that assigns the total directly raises no event, and the machine isn't told.
        goldTotal += amount;
        goldChanged.Invoke(goldTotal);
    }

    // Every slot of reel i shows entries[i]: the draw's results are known beforehand.
    void FixResults(const std::vector<std::shared_ptr<Vesk::UnitConfig>>& entries) {
        // There must be at least as many entries as reels.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i]->Setup({entries[i]});
        }
    }

    // Presses the button and steps until the draw has ended; false on a timeout.
    bool DrawAndWait() {
        // The wait asks only whether the machine is spinning, so a click that starts no draw also
        // counts as finished; tests need to check the outcome too. A full draw takes about 3.3 s
        // at most, well within the limit of 10.
        button->Click();
        return app.RunUntil([this] { return !machine->IsSpinning(); }, 10.0);
    }

    // These pointers refer to objects that live in the app's scene; the rig doesn't own them.
    engine::Scene* scene = nullptr;
    engine::GameObject* machineObject = nullptr;
    DrawMechanic::SpinMachine* machine = nullptr;
    // In starting order, so the last reel is the last to report.
    std::vector<DrawMechanic::Cell*> cells;
    engine::Button* button = nullptr;
    engine::Text* priceLabel = nullptr;
    engine::Text* goldLabel = nullptr;

    // The entries are declared before the roster because its initialiser uses them, and members
    // are initialised in order of declaration.
    std::shared_ptr<Vesk::UnitConfig> unitA = MakeEntry("Knight", 1, {0, 0, 1, 1});
    std::shared_ptr<Vesk::UnitConfig> unitB = MakeEntry("Archer", 2);
    std::shared_ptr<Vesk::UnitConfig> gold = MakeEntry("Gold", 90, {1, 1, 0, 1});
    std::shared_ptr<Vesk::UnitConfig> empty = MakeEntry("Empty", 91);
    std::shared_ptr<Vesk::UnitsManager> roster =
        std::make_shared<Vesk::UnitsManager>(Units{unitA, unitB}, [](std::int32_t) { return 0; });
    std::shared_ptr<Vesk::Brimholds::Data::BattleExpLevelsConfig> prices_;
    // Nothing here keeps the balance from going below 0.
    std::int32_t goldTotal = 0;
    engine::Event<std::int32_t> goldChanged;
    std::vector<SpawnCall> spawns;
    bool spawnThrows = false;
    // Last, so the machine is destroyed while the gold event still exists.
    engine::HeadlessApp app;

private:
    DrawMechanic::Cell& MakeCell(engine::GameObject& parent, int index) {
        engine::GameObject& reel = parent.CreateChild("Cell" + std::to_string(index));
        engine::RectTransform::Ensure(reel);
        DrawMechanic::Cell& cell = reel.AddComponent<DrawMechanic::Cell>();
        DrawMechanic::Cell::Parts parts;
        engine::GameObject& light = reel.CreateChild("Light");
        engine::RectTransform::Ensure(light);
        parts.imageLight = &light.AddComponent<engine::Image>();
        // The names say left and right, but the reel is vertical: the left border is the bottom
        // end and the right one the top.
        parts.leftBorder = &MakeBorder(reel, "Bottom", kBottom);
        parts.rightBorder = &MakeBorder(reel, "Top", kTop);
        // The speed falls evenly from 1 to 0. The two cell curves hold the scale at 1, and the
        // result curve holds the 1.2 expected of a winner.
        parts.speedCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
        parts.curveScaleCellX = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        parts.curveScaleCellY = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        parts.curveScaleResult = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.2f);
        parts.speedMove = 300.0f;
        parts.totalTime = kTotalTime;
        parts.timeResult = kTimeResult;
        // Slots are added from 0 to 4, and that is their order along the strip from the bottom up.
        for (int i = 0; i < kSlots; ++i) {
            engine::GameObject& node = reel.CreateChild("Slot" + std::to_string(i));
            engine::RectTransform& rect = engine::RectTransform::Ensure(node);
            DrawMechanic::Slot& slot = node.AddComponent<DrawMechanic::Slot>();
            slot.SetParts(&node.AddComponent<engine::Image>(), &rect);
            parts.slots.emplace_back(&slot);
        }
        cell.SetParts(std::move(parts));
        return cell;
    }

    static engine::RectTransform& MakeBorder(engine::GameObject& reel, const char* name,
                                             engine::Vec2 position) {
        engine::GameObject& node = reel.CreateChild(name);
        engine::RectTransform& rect = engine::RectTransform::Ensure(node);
        rect.SetAnchoredPosition(position);
        return rect;
    }
};

// Each test gets a fresh rig with the default frame length and seed. A test that needs other
// values builds a DrawMachineRig of its own.
class DrawMachineFixture : public ::testing::Test, public DrawMachineRig {};

}  // namespace draw_testing
