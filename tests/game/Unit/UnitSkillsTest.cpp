// Skills hooked onto a unit: which slot each trigger decorates, the chain order, and the fresh
// base behaviours of every new life.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "UnitFixture.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SkillConfigBase.h"
#include "game/Unit/UnitDamageHandler.h"

namespace {

using Vesk::Vesk_Brimholds::Skills::ISkill;
using Vesk::Vesk_Brimholds::Skills::SkillConfigBase;

// Reads a real skill from the assets, so the trigger that decides the slot comes from shipped
// data. If the file cannot be opened, the JSON parser throws on the empty input and the test fails
// here.
std::shared_ptr<SkillConfigBase> LoadSkill(const std::string& name) {
    const std::filesystem::path path =
        std::filesystem::path(BRIMHOLDS_ASSETS_DIR) / "skills" / (name + ".json");
    std::ifstream file(path);
    const nlohmann::json json = nlohmann::json::parse(file);
    return SkillConfigBase::Create(engine::JsonReader(json, path.string()));
}

// Wraps whatever it is given and remembers it.
class WrappedAction final : public Vesk::UnitSystem::IAction {
public:
    explicit WrappedAction(std::shared_ptr<Vesk::UnitSystem::IAction> previous)
        : previous(std::move(previous)) {}
    engine::Ref<Vesk::ITargetable> GetTarget() override { return previous->GetTarget(); }
    bool CheckDistance() override { return previous->CheckDistance(); }
    void Execute() override { previous->Execute(); }

    // Public so that a test can walk the chain from the outermost wrapper down to the base. The
    // shared pointer keeps the wrapped action alive after the unit's slot has moved on to the
    // wrapper.
    std::shared_ptr<Vesk::UnitSystem::IAction> previous;
};

// Queries pass through to the wrapped slot while damage stops here. A health that stays unchanged
// after a hit therefore proves that the hit went through the wrapper.
class WrappedDamagable final : public Vesk::IDamagable {
public:
    explicit WrappedDamagable(std::shared_ptr<Vesk::IDamagable> previous)
        : previous(std::move(previous)) {}
    [[nodiscard]] float OffsetDistance() const override { return previous->OffsetDistance(); }
    [[nodiscard]] float HealthPercentage() const override { return previous->HealthPercentage(); }
    [[nodiscard]] engine::Vec3 GetPosition(engine::Vec3 from) const override {
        return previous->GetPosition(from);
    }
    // Absorbs every hit.
    void TakeDamage(float, const std::optional<std::string>&,
                    const std::optional<engine::ColourGradient>&) override {}

    std::shared_ptr<Vesk::IDamagable> previous;
};

// Pairs a real config with recording behaviour: the unit reads the config to decide which wrap
// method to call, and the result shows which one it was. Each call makes a new wrapper, so
// applying one skill twice gives two layers.
class FakeSkill final : public ISkill {
public:
    explicit FakeSkill(std::shared_ptr<SkillConfigBase> config) : _config(std::move(config)) {}

    std::shared_ptr<Vesk::UnitSystem::IAction> WrapAction(
        std::shared_ptr<Vesk::UnitSystem::IAction> currentAction,
        Vesk::ComponentContainer) override {
        return std::make_shared<WrappedAction>(std::move(currentAction));
    }
    std::shared_ptr<Vesk::IDamagable> WrapDamagable(std::shared_ptr<Vesk::IDamagable> current,
                                                    Vesk::ComponentContainer) override {
        return std::make_shared<WrappedDamagable>(std::move(current));
    }
    // A passive skill replaces no slot, so the containers it receives are kept as the only trace
    // of the call.
    void WrapPassiveBuff(Vesk::ComponentContainer container) override {
        passiveContainers.push_back(std::move(container));
    }
    [[nodiscard]] int Level() const override { return 1; }
    void IncreaseLevel() override {}
    // Both event getters return the same object, which is enough because the fake raises neither.
    [[nodiscard]] engine::Event<>& LevelIncreasedEvent() override { return _event; }
    [[nodiscard]] bool IsOpen() const override { return true; }
    [[nodiscard]] engine::Event<>& OpenedEvent() override { return _event; }
    void Open() override {}
    [[nodiscard]] const std::string& UId() const override { return _config->UId(); }
    [[nodiscard]] const std::shared_ptr<SkillConfigBase>& SkillConfig() const override {
        return _config;
    }

    std::vector<Vesk::ComponentContainer> passiveContainers;

private:
    std::shared_ptr<SkillConfigBase> _config;
    engine::Event<> _event;
};

class UnitSkillsTest : public UnitTesting::UnitFixture {};

TEST_F(UnitSkillsTest, EachTriggerDecoratesItsSlotAndLaterSkillsWrapEarlierOnes) {
    FakeSkill onAttack(LoadSkill("DoubleStrike"));
    FakeSkill onDamage(LoadSkill("DefendersShield"));
    FakeSkill passive(LoadSkill("Regeneration"));
    FakeSkill onCrit(LoadSkill("Adrenaline"));
    Vesk::Unit& unit = Spawn();
    // Both base slots are taken before any skill is applied, so the end of each chain can be
    // compared by pointer.
    const auto baseAction = unit.ActionBehaviour();
    const auto baseDamagable = unit.Damagable();

    unit.ApplySkill(onAttack);
    unit.ApplySkill(onAttack);
    unit.ApplySkill(onDamage);
    unit.ApplySkill(passive);
    // This skill must leave both slots alone. An extra layer would show below, where exactly two
    // action wrappers and one damage wrapper lead to the bases.
    unit.ApplySkill(onCrit);

    // The slot holds the wrapper added last. Its previous is the first wrapper, whose previous is
    // the base action.
    auto* outer = dynamic_cast<WrappedAction*>(unit.ActionBehaviour().get());
    ASSERT_NE(outer, nullptr);
    auto* inner = dynamic_cast<WrappedAction*>(outer->previous.get());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->previous, baseAction);
    auto* damagable = dynamic_cast<WrappedDamagable*>(unit.Damagable().get());
    ASSERT_NE(damagable, nullptr);
    EXPECT_EQ(damagable->previous, baseDamagable);
    ASSERT_EQ(passive.passiveContainers.size(), 1u);
    // The container must point at this unit's own components, so addresses are compared and not
    // values.
    EXPECT_EQ(passive.passiveContainers[0].Health.Get(), unit.Health().Get());
    EXPECT_EQ(passive.passiveContainers[0].TransformUnit.Get(), &unit.GetTransform());

    // The wrapped damage slot is the one hits go through.
    unit.Damagable()->TakeDamage(50.0f, std::nullopt, std::nullopt);
    // 50 damage would leave 50 of 100 had the hit reached the base handler.
    EXPECT_FLOAT_EQ(unit.Health()->CurrentHealth(), 100.0f);
}

TEST_F(UnitSkillsTest, ANewLifeStartsFromFreshBaseBehaviours) {
    FakeSkill onAttack(LoadSkill("DoubleStrike"));
    FakeSkill onDamage(LoadSkill("DefendersShield"));
    Vesk::Unit& unit = SpawnReady();
    unit.ApplySkill(onAttack);
    unit.ApplySkill(onDamage);
    // A bullet in flight holds the old damage slot.
    const std::shared_ptr<Vesk::IDamagable> heldByBullet = unit.Damagable();
    // Taken out of play first, then pooled, with both wrappers still in its slots.
    unit.Deactivate();
    Vesk::PoolManager::SetPool(unit);

    Vesk::Unit& again = Spawn();
    ASSERT_EQ(&again, &unit);
    // One base action for each life: the first spawn made one and the reuse made another.
    EXPECT_EQ(_probe->created, 2);
    // The casts look at the outermost object, so they fail if a wrapper from the old life is still
    // in the slot.
    EXPECT_NE(dynamic_cast<UnitTesting::FakeAction*>(again.ActionBehaviour().get()), nullptr);
    EXPECT_NE(dynamic_cast<Vesk::UnitDamageHandler*>(again.Damagable().get()), nullptr);
    EXPECT_NE(again.Damagable(), heldByBullet);
    // The old slot is detached from the unit but still answers: the wrapper forwards the query to
    // its old handler, which reads full health.
    EXPECT_FLOAT_EQ(heldByBullet->HealthPercentage(), 1.0f);
}

TEST_F(UnitSkillsTest, ASlotHeldPastTheUnitsDestructionIsInert) {
    Vesk::Unit& unit = SpawnReady();
    // The shared pointer keeps the handler itself alive, while the unit and the components it
    // refers to go away.
    const std::shared_ptr<Vesk::IDamagable> held = unit.Damagable();
    _runtime.Destroy(unit.GetGameObject());
    // Lets a frame pass so that the destruction has taken effect before the slot is used.
    Step(1);

    // With its unit gone the handler reports 0 percent, and a hit is dropped without showing a
    // number.
    EXPECT_FLOAT_EQ(held->HealthPercentage(), 0.0f);
    held->TakeDamage(10.0f, std::nullopt, std::nullopt);
    EXPECT_TRUE(_reports->damageNumbers.empty());
}

}  // namespace
