/*
 * Checks the container that keeps a unit's effects, one instance for each template. Spawning looks
 * up the template first, so a repeated request moves and reactivates the instance already there.
 * Effects held by the container stay its children after they stop and are kept apart from the
 * pool, which serves other users of the same template. Switching effects off leaves them in the
 * container for the next spawn.
 */
#include "game/Vfx/UnitVfxsContainer.h"

#include <gtest/gtest.h>

#include "EffectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Pool/PoolManager.h"
#include "game/Vfx/ParticleController.h"

namespace {

using engine::Vec3;
using Vesk::ParticleController;
using Vesk::PoolManager;
using Vesk::UnitVfxsContainer;

class UnitVfxsContainerTest : public EffectTesting::EffectFixture {
protected:
    UnitVfxsContainerTest() {
        engine::GameObject& unit = _scene->CreateObject("Unit");
        // An offset that is not zero, so that local and world positions differ and a mix-up of the
        // two would show.
        unit.GetTransform().SetLocalPosition(Vec3{10, 0, 0});
        _container = &unit.CreateChild("Vfxs").AddComponent<UnitVfxsContainer>();
    }

    static void ExpectNear(Vec3 actual, Vec3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
        EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    }

    // These initialisers run after the base constructor and before this fixture's constructor
    // body, so the runtime they need already exists.
    std::unique_ptr<engine::GameObject> _stun = MakeEffect("Fx/Stun", 1.0f, true);
    std::unique_ptr<engine::GameObject> _poison = MakeEffect("Fx/Poison", 1.0f);
    UnitVfxsContainer* _container = nullptr;
};

TEST_F(UnitVfxsContainerTest, SpawningATemplateTwiceMovesTheFirstInstanceInsteadOfAddingOne) {
    _container->SpawnVfx(Controller(*_stun), Vec3{0, 4, 0});
    ParticleController* first = _container->GetVfx(Controller(*_stun)).Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Parent(), &_container->GetGameObject());
    // The spawn position is local to the container: the unit's (10, 0, 0) plus (0, 4, 0) gives
    // (10, 4, 0) in the world.
    ExpectNear(first->GetTransform().Position(), Vec3{10, 4, 0});

    // Deactivated before the second spawn, so that the spawn has to switch the instance on again
    // as well as move it.
    _container->DeactivateVfx(Controller(*_stun));
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    _container->SpawnVfx(Controller(*_stun), Vec3{0, 2, 0});
    // Still one entry after two spawns, and the next line shows it is the same object and not a
    // replacement.
    EXPECT_EQ(_container->Vfxs().size(), 1u);
    EXPECT_EQ(_container->GetVfx(Controller(*_stun)).Get(), first);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    ExpectNear(first->GetTransform().LocalPosition(), Vec3{0, 2, 0});

    _container->SpawnVfx(Controller(*_poison), Vec3{});
    EXPECT_EQ(_container->Vfxs().size(), 2u);
    // The temporary template lives until the end of the full expression, long enough for the
    // lookup. A template that was never spawned gives an empty reference.
    EXPECT_FALSE(_container->GetVfx(Controller(*MakeEffect("Fx/Shield", 1.0f))));
}

TEST_F(UnitVfxsContainerTest, AnAttachedEffectThatStopsStaysWithTheUnitAndOutOfThePool) {
    _container->SpawnVfx(Controller(*_poison), Vec3{0, 2, 0});
    ParticleController* attached = _container->GetVfx(Controller(*_poison)).Get();
    ASSERT_NE(attached, nullptr);
    EXPECT_TRUE(attached->IsAttached());

    // Longer than the one-second effect, so it stops by itself during this run.
    _app.RunFor(1.5);
    EXPECT_FALSE(attached->GetGameObject().ActiveSelf());
    // A return to the pool would have been the normal end of a one-shot effect; here the object is
    // switched off but keeps its parent.
    EXPECT_EQ(attached->GetGameObject().Parent(), &_container->GetGameObject());
    // Another user of the template gets its own instance; the unit's one is never handed out.
    ParticleController& other = PoolManager::GetPool(Controller(*_poison), Vec3{});
    EXPECT_NE(&other, attached);
    // Lets the second instance end too. The pool then has a free object of this template, and the
    // request below must still not yield the unit's one.
    _app.RunFor(1.5);
    EXPECT_NE(&PoolManager::GetPool(Controller(*_poison), Vec3{}), attached);

    // The stopped effect starts again through the container, without a detour through the pool.
    _container->SpawnVfx(Controller(*_poison), Vec3{0, 3, 0});
    EXPECT_TRUE(attached->GetGameObject().ActiveSelf());
    _app.Step();
    EXPECT_TRUE(attached->GetComponent<engine::ParticleSystem>()->IsPlaying());
}

TEST_F(UnitVfxsContainerTest, DeactivateSwitchesOffEveryAttachedEffect) {
    _container->SpawnVfx(Controller(*_stun), Vec3{});
    _container->SpawnVfx(Controller(*_poison), Vec3{});
    _container->DeactivateVfx(Controller(*_poison));
    // Switching off one effect by its template leaves the others running.
    EXPECT_TRUE(_container->GetVfx(Controller(*_stun))->GetGameObject().ActiveSelf());

    _container->Deactivate();
    for (const auto& vfx : _container->Vfxs()) {
        EXPECT_FALSE(vfx->GetGameObject().ActiveSelf());
    }
    // The entries remain after switching off, so a later spawn can find them again.
    EXPECT_EQ(_container->Vfxs().size(), 2u);
}

}  // namespace
