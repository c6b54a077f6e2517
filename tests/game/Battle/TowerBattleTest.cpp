// The same squads fielded by real towers: each tower creates its units, keeps the living ones
// and announces the deaths; once one side is gone the survivors turn on the fallen side's tower.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/Battle/BattleField.h"
#include "game/Buff/TowerBuffReceiver.h"
#include "game/Tower/MainTower.h"
#include "game/Tower/TowerViewer.h"

namespace {

using Vesk::PlayerType;

// Builds two towers 60 apart, each the other's enemy, and runs a whole fight in simulated time.
// The fixture prepares the towers, then collects the units they announce as dead and counts the
// hits on the red one. The test fields both squads, runs until one side has no units, then runs on
// until the survivors reach the enemy tower. With this much health the tower outlasts the few hits
// the test waits for.
constexpr int kTowerHealth = 100000;
// In simulated seconds; a fight still undecided by then fails the test instead of running on.
constexpr double kFightLimit = 90.0;

// The scene owns the towers and units, so the raw pointers here hold good as long as _field does.
class TowerBattleTest : public ::testing::Test {
protected:
    TowerBattleTest() {
        // Both towers must exist before the loop, because Init gives each a reference to the
        // other.
        _blue = &MakeTower("BlueTower", -30.0f);
        _red = &MakeTower("RedTower", 30.0f);
        for (auto [own, other] : {std::pair{_blue, _red}, std::pair{_red, _blue}}) {
            own->Init(kTowerHealth, own == _blue ? PlayerType::Blue : PlayerType::Red,
                      engine::Ref<Vesk::MainTower>(other), nullptr);
            own->InitTowerViewer(0);
            own->Prepare();
            // Switched on before Field is called, as the tests rely on created units being listed
            // in Units().
            own->SetIsCanRegisterUnits(true);
        }
        // Keeps a list rather than a count, so that a unit announced twice can be found.
        _red->UnitDied.AddListener(engine::ListenerKey(this, 1),
                                   [this](Vesk::Unit& unit) { _redDead.push_back(&unit); });
        _blue->UnitDied.AddListener(engine::ListenerKey(this, 2),
                                    [this](Vesk::Unit& unit) { _blueDead.push_back(&unit); });
        _red->DamageTaked.AddListener(engine::ListenerKey(this, 3),
                                      [this](int) { ++_redTowerHits; });
    }

    Vesk::MainTower& MakeTower(const std::string& name, float z) {
        engine::GameObject& root = _field.Scene().CreateObject(name);
        root.GetTransform().SetPosition({0.0f, 0.0f, z});
        engine::GameObject& aim = root.CreateChild("AttackTarget");
        engine::GameObject& spawn = root.CreateChild("SpawnPoint");
        engine::GameObject& look = root.CreateChild("Look");
        engine::GameObject& intact = look.CreateChild("Intact");
        engine::GameObject& ruin = look.CreateChild("Ruin");
        auto& viewer = look.AddComponent<Vesk::TowerViewer>();
        // The intact look comes first and the ruin second.
        viewer.SetTowerViewes(
            {engine::Ref<engine::GameObject>(&intact), engine::Ref<engine::GameObject>(&ruin)});
        auto& tower = root.AddComponent<Vesk::MainTower>();
        tower.SetTowerViews({engine::Ref<Vesk::TowerViewer>(&viewer)});
        tower.SetAttackTarget(aim.TransformRef());
        tower.SetSpawnPoints({spawn.TransformRef()});
        Vesk::TowerLinks links;
        links.CreateBuffReceiver = [](Vesk::BaseTower&) {
            return std::make_unique<Vesk::TowerBuffReceiver>();
        };
        tower.SetLinks(std::move(links));
        return tower;
    }

    // count units of the asset in a row across the lane at z.
    void Field(Vesk::MainTower& tower, const std::string& unitName, int count, float z) {
        // Places units 2 apart and centred on x 0: three stand at -2, 0 and 2, two at -1 and 1.
        for (int i = 0; i < count; ++i) {
            tower.CreateUnit(
                _field.Template(unitName),
                {-2.0f * static_cast<float>(count - 1) / 2.0f + 2.0f * static_cast<float>(i), 0.0f,
                 z},
                _field.Stats(unitName));
        }
    }

    BattleTesting::BattleField _field{0xB477u};
    Vesk::MainTower* _blue = nullptr;
    Vesk::MainTower* _red = nullptr;
    std::vector<Vesk::Unit*> _blueDead;
    std::vector<Vesk::Unit*> _redDead;
    int _redTowerHits = 0;
};

TEST_F(TowerBattleTest, TheTowersFieldTheFightAndTheWinnersTurnOnTheEnemyTower) {
    Field(*_blue, "Footman", 3, -4.0f);
    Field(*_blue, "Archer", 2, -7.0f);
    Field(*_red, "Warrior", 3, 4.0f);
    Field(*_red, "Slinger", 2, 7.0f);
    // Units are listed as soon as they are created, before any time runs.
    ASSERT_EQ(_blue->Units().size(), 5u);
    ASSERT_EQ(_red->Units().size(), 5u);

    ASSERT_TRUE(_field.App().RunUntil(
        [this] { return _blue->Units().empty() || _red->Units().empty(); }, kFightLimit));
    ASSERT_TRUE(_red->Units().empty()) << "the heavier blue squad lost";
    EXPECT_EQ(_redDead.size(), 5u);
    // A blue unit is either announced as dead or still listed, so the two counts must add up to
    // the five fielded.
    EXPECT_EQ(_blueDead.size() + _blue->Units().size(), 5u);
    EXPECT_EQ(std::set<Vesk::Unit*>(_redDead.begin(), _redDead.end()).size(), 5u)
        << "a death was announced twice";
    // Checked at the moment the last red unit falls: until then the blue squad fought units and
    // left the tower alone.
    EXPECT_EQ(_redTowerHits, 0);

    // The survivors walk to the red tower and hit it; the dead have left the field meanwhile.
    ASSERT_TRUE(_field.App().RunUntil([this] { return _redTowerHits > 0; }, 30.0));
    // Gives the last of the dead time to leave the field before the checks below.
    _field.App().RunFor(3.0);
    // The pointers are still good because a dead unit's object is switched off, not destroyed.
    for (Vesk::Unit* unit : _redDead) {
        EXPECT_FALSE(unit->GetGameObject().ActiveInHierarchy()) << unit->Name();
    }
    // No red unit is left by now, so a survivor's Workload must have gone back to zero.
    for (const engine::Ref<Vesk::Unit>& unit : _blue->Units()) {
        EXPECT_EQ(unit->Workload(), 0) << unit->Name();
    }
}

}  // namespace
