/*
 * Checks an object pool whose state is static and keyed by object name. GetPool and GetPoolFirst
 * hand out an instance placed as asked, and SetPool takes it back and deactivates it, so the
 * object given back last is the next one out. When nothing usable is pooled, GetPool makes a new
 * instance from its template, while GetPoolFirst has only a name to go by and throws. Because the
 * pool outlives a single test, the fixture empties it before and after each one.
 */
#include "game/Pool/PoolManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/testing/HeadlessApp.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using Vesk::PoolManager;

// Counts its enables, so a test sees when the pool reactivates an object.
class Projectile : public engine::Component {
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

// A component the Projectile templates lack, so a typed take can meet a pooled object without the
// wanted type.
class Spark : public engine::Component {};

void ExpectSameRotation(Quat actual, Quat expected) {
    // A quaternion and its negation describe the same turn, so the dot product of two equal unit
    // rotations is 1 or -1. The absolute value below accepts both.
    const float dot = actual.x * expected.x + actual.y * expected.y + actual.z * expected.z +
                      actual.w * expected.w;
    EXPECT_NEAR(std::abs(dot), 1.0f, 1e-5f);
}

void ExpectNearPosition(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class PoolManagerTest : public ::testing::Test {
protected:
    PoolManagerTest() {
        // Entries left by an earlier test in the same process would refer to objects of a runtime
        // that is gone, so they are dropped before the first take.
        PoolManager::ClearPool();
        _runtime.Scenes().AddToBuild("Battle", [](engine::Scene&) {});
        _runtime.Scenes().LoadScene(0);
    }
    // A destructor body runs before the members are destroyed, so the pool lets go of its entries
    // while _app still holds their objects.
    ~PoolManagerTest() override { PoolManager::ClearPool(); }

    // The caller owns the template and must keep it for as long as it takes instances by it, since
    // GetPool is handed a reference.
    std::unique_ptr<GameObject> MakeTemplate(const std::string& name) {
        auto templ = _runtime.CreateTemplate(name);
        templ->AddComponent<Projectile>();
        return templ;
    }

    // Must stay above _runtime, which is bound to the runtime inside it.
    engine::HeadlessApp _app;
    engine::Runtime& _runtime = _app.GetRuntime();
};

TEST_F(PoolManagerTest, TakesMakeInstancesNamedLikeTheTemplateAndReturnsComeBackLastFirst) {
    const auto templ = MakeTemplate("Bullet");
    GameObject& first = PoolManager::GetPool(*templ, Vec3{1, 0, 0});
    GameObject& second = PoolManager::GetPool(*templ, Vec3{2, 0, 0});

    ASSERT_NE(&first, &second);
    EXPECT_EQ(first.Name(), "Bullet");
    EXPECT_EQ(second.Name(), "Bullet");
    EXPECT_TRUE(first.IsLive());
    EXPECT_EQ(first.GetTransform().Position(), (Vec3{1, 0, 0}));

    PoolManager::SetPool(first);
    // A transform stands for its object here, so both returns land in the same "Bullet" pool.
    PoolManager::SetPool(second.GetTransform());
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());

    // The pool now holds first below second. This take gives second, the next gives first, and the
    // third finds the pool empty and makes a new instance.
    GameObject& again = PoolManager::GetPool(*templ, Vec3{5, 0, 0});
    EXPECT_EQ(&again, &second);
    EXPECT_TRUE(again.ActiveInHierarchy());
    EXPECT_EQ(again.GetTransform().Position(), (Vec3{5, 0, 0}));
    EXPECT_EQ(&PoolManager::GetPool(*templ, Vec3{}), &first);
    EXPECT_NE(&PoolManager::GetPool(*templ, Vec3{}), &first);
}

TEST_F(PoolManagerTest, ComponentFormsHandOutTheInstancesOwnComponent) {
    auto templ = _runtime.CreateTemplate("Gunner");
    templ->AddComponent<Projectile>();
    // With two components of one type on the template, a lookup by type alone would give the
    // first. Asking for the second shows that the take keeps the component's place.
    const Projectile& secondOfTemplate = templ->AddComponent<Projectile>();

    Projectile& made = PoolManager::GetPool(secondOfTemplate, Vec3{});
    GameObject& instance = made.GetGameObject();
    ASSERT_NE(&instance, templ.get());
    EXPECT_EQ(instance.Name(), "Gunner");
    EXPECT_EQ(&made, instance.GetComponents<Projectile>().at(1));

    PoolManager::SetPool(made);
    Projectile& reused = PoolManager::GetPool(secondOfTemplate, Vec3{});
    EXPECT_EQ(&reused, &made);
    // One enable came when the instance was made and one when it was taken again after the return
    // had deactivated it.
    EXPECT_EQ(reused.enables, 2);
}

TEST_F(PoolManagerTest, GivingBackAnObjectWhoseNameHasNoPoolDestroysIt) {
    const auto templ = MakeTemplate("Gem");
    // Making a template opens no pool, and nothing has been taken under "Gem" yet, so the return
    // below has nowhere to go.
    GameObject& stray = _runtime.Scenes().GetActiveScene()->CreateObject("Gem");
    PoolManager::SetPool(stray);
    EXPECT_TRUE(stray.IsDestroyRequested());

    GameObject& handedOut = PoolManager::GetPool(*templ, Vec3{});
    // The take opened the "Gem" pool, and clearing removes the pool itself and not just its
    // entries. An object still in use at that moment is therefore destroyed when it is given back.
    PoolManager::ClearPool();
    PoolManager::SetPool(handedOut);
    EXPECT_TRUE(handedOut.IsDestroyRequested());

    // Destruction is only requested so far. The object can still be referenced here and goes away
    // during the next step.
    const engine::Ref<GameObject> strayRef(stray);
    _app.Step();
    EXPECT_FALSE(strayRef.IsAlive());
}

TEST_F(PoolManagerTest, ClearPoolForgetsEntriesWithoutDestroyingThem) {
    const auto templ = MakeTemplate("Coin");
    GameObject& coin = PoolManager::GetPool(*templ, Vec3{});
    PoolManager::SetPool(coin);
    const engine::Ref<GameObject> coinRef(coin);

    PoolManager::ClearPool();
    _app.Step();
    ASSERT_TRUE(coinRef.IsAlive());
    EXPECT_FALSE(coin.ActiveSelf());
    // The old coin is still in the scene but inactive and unknown to the pool, so this take has to
    // make another.
    EXPECT_NE(&PoolManager::GetPool(*templ, Vec3{}), &coin);
}

TEST_F(PoolManagerTest, PreLaunchMakesInactiveInstancesUnderTheContainer) {
    const auto templ = MakeTemplate("Arrow");
    GameObject& container = _runtime.Scenes().GetActiveScene()->CreateObject("Arrows");
    // An offset container tells world from local placement: the children are expected at the world
    // origin, not at x = 10.
    container.GetTransform().SetPosition(Vec3{10, 0, 0});

    PoolManager::PoolPreLaunch(*templ->GetComponent<Projectile>(), 3, container.GetTransform());
    ASSERT_EQ(container.ChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const GameObject& made = container.Child(i);
        EXPECT_EQ(made.Name(), "Arrow");
        EXPECT_FALSE(made.ActiveSelf());
        ExpectNearPosition(made.GetTransform().Position(), Vec3{});
    }

    const Quat turned = Quat::Euler(Vec3{0, 90, 0});
    auto& taken = PoolManager::GetPoolFirst<Projectile>("Arrow", Vec3{3, 4, 5}, turned);
    GameObject& object = taken.GetGameObject();
    // The three instances were pooled in child order, so the last one made, at index 2, is the
    // first one out.
    EXPECT_EQ(&object, &container.Child(2));
    EXPECT_TRUE(object.ActiveInHierarchy());
    // A take leaves the object under its container, and the position asked for is still its world
    // position despite the offset of 10.
    EXPECT_EQ(object.Parent(), &container);
    ExpectNearPosition(object.GetTransform().Position(), Vec3{3, 4, 5});
    ExpectSameRotation(object.GetTransform().Rotation(), turned);
}

TEST_F(PoolManagerTest, PreLaunchOfNothingStillOpensThePool) {
    for (const int count : {0, -2}) {
        // Without this the pool opened in the pass with 0 would still be there for the pass with
        // -2 and hide a failure to open one.
        PoolManager::ClearPool();
        const auto templ = MakeTemplate("Trail");
        GameObject& container = _runtime.Scenes().GetActiveScene()->CreateObject("Trails");
        PoolManager::PoolPreLaunch(*templ, count, container.GetTransform());
        EXPECT_EQ(container.ChildCount(), 0u) << count;

        GameObject& stray = _runtime.Scenes().GetActiveScene()->CreateObject("Trail");
        // Being kept instead of destroyed is the proof that a "Trail" pool exists, since a return
        // without one destroys the object.
        PoolManager::SetPool(stray);
        EXPECT_FALSE(stray.IsDestroyRequested()) << count;
        EXPECT_EQ(&PoolManager::GetPool(*templ, Vec3{}), &stray) << count;
    }
}

TEST_F(PoolManagerTest, FormsWithoutRotationUseTheTemplatesCurrentRotation) {
    const auto templ = MakeTemplate("Flash");
    const Quat first = Quat::Euler(Vec3{0, 30, 0});
    templ->GetTransform().SetRotation(first);
    Projectile& made = PoolManager::GetPool(*templ->GetComponent<Projectile>(), Vec3{});
    ExpectSameRotation(made.GetTransform().Rotation(), first);

    PoolManager::SetPool(made);
    const Quat later = Quat::Euler(Vec3{45, 0, 10});
    // The template is turned while the instance lies in the pool. The reused object must show the
    // later rotation, so it is read at each take and not remembered from when the instance was
    // made.
    templ->GetTransform().SetRotation(later);
    GameObject& reused = PoolManager::GetPool(*templ, Vec3{});
    ASSERT_EQ(&reused, &made.GetGameObject());
    ExpectSameRotation(reused.GetTransform().Rotation(), later);

    const Quat given = Quat::Euler(Vec3{0, 0, 80});
    ExpectSameRotation(PoolManager::GetPool(*templ, Vec3{}, given).GetTransform().Rotation(),
                       given);
}

TEST_F(PoolManagerTest, TemplatesWithTheSameNameShareOnePool) {
    const auto bolts = MakeTemplate("Shot");
    auto sparks = _runtime.CreateTemplate("Shot");
    sparks->AddComponent<Spark>();

    GameObject& bolt = PoolManager::GetPool(*bolts, Vec3{});
    PoolManager::SetPool(bolt);
    // The name alone picks the pool, so asking with the sparks template returns an object made
    // from the bolts template, which has no Spark.
    EXPECT_EQ(&PoolManager::GetPool(*sparks, Vec3{}), &bolt);

    // A typed take of an entry that lacks the type fails and leaves the entry pooled.
    PoolManager::SetPool(bolt);
    EXPECT_THROW((void)PoolManager::GetPool(*sparks->GetComponent<Spark>(), Vec3{}),
                 std::logic_error);
    // Getting the bolt here shows that the failed take above did not remove it.
    EXPECT_EQ(&PoolManager::GetPoolFirst("Shot", Vec3{}, Quat{}), &bolt);
}

TEST_F(PoolManagerTest, EntriesWhoseObjectWasDestroyedAreSkipped) {
    const auto templ = MakeTemplate("Drop");
    GameObject& kept = PoolManager::GetPool(*templ, Vec3{});
    GameObject& swept = PoolManager::GetPool(*templ, Vec3{});
    GameObject& flagged = PoolManager::GetPool(*templ, Vec3{});
    // From bottom to top the pool becomes kept, swept, flagged, so the next take has to pass both
    // dead entries before it reaches kept.
    PoolManager::SetPool(kept);
    PoolManager::SetPool(swept);
    PoolManager::SetPool(flagged);

    swept.Destroy();
    _app.Step();
    // Requested after the step, so this object still exists but is marked for destruction. Swept,
    // in contrast, is already gone; both kinds must be skipped.
    flagged.Destroy();

    EXPECT_EQ(&PoolManager::GetPool(*templ, Vec3{}), &kept);
    GameObject& fresh = PoolManager::GetPool(*templ, Vec3{});
    EXPECT_NE(&fresh, &kept);
    EXPECT_NE(&fresh, &flagged);
    EXPECT_FALSE(fresh.IsDestroyRequested());
}

TEST_F(PoolManagerTest, AnObjectGivenBackTwiceIsPooledOnce) {
    const auto templ = MakeTemplate("Fx");
    Projectile& fx = PoolManager::GetPool(*templ->GetComponent<Projectile>(), Vec3{});
    // Three returns of one object through three overloads. Had each added an entry, two later
    // takes would hand the same object to two users.
    PoolManager::SetPool(fx);
    PoolManager::SetPool(fx.GetGameObject());
    PoolManager::SetPool(fx.GetTransform());

    EXPECT_EQ(&PoolManager::GetPool(*templ, Vec3{}), &fx.GetGameObject());
    EXPECT_NE(&PoolManager::GetPool(*templ, Vec3{}), &fx.GetGameObject());
}

TEST_F(PoolManagerTest, GetPoolFirstWithoutALiveEntryNamesThePool) {
    const auto templ = MakeTemplate("Ghost");
    // The only instance is handed out and not returned, which leaves the pool open but empty.
    GameObject& ghost = PoolManager::GetPool(*templ, Vec3{});  // opens the "Ghost" pool
    struct Case {
        const char* name;
        std::string pool;
    };
    const Case cases[] = {{"missing pool", "Nobody"}, {"empty pool", "Ghost"}};
    for (const Case& c : cases) {
        try {
            (void)PoolManager::GetPoolFirst(c.pool, Vec3{}, Quat{});
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::out_of_range& error) {
            // The quoted pool name has to be in the message, so the error tells which lookup
            // failed.
            EXPECT_NE(std::string(error.what()).find("'" + c.pool + "'"), std::string::npos)
                << c.name << ": " << error.what();
        }
    }

    // A pool holding only a destroyed entry counts as empty.
    PoolManager::SetPool(ghost);
    ghost.Destroy();
    _app.Step();
    EXPECT_THROW((void)PoolManager::GetPoolFirst<Projectile>("Ghost", Vec3{}, Quat{}),
                 std::out_of_range);
}

}  // namespace
