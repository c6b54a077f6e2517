/*
 * Checks how a type's single instance is found in the loaded scenes, made when there is none, and
 * withheld once it has been destroyed. Each test starts with a fresh headless app and one empty
 * scene. Counting root objects by name tells an instance that was adopted from one that was made,
 * since a made object carries the type's ObjectName.
 */
#include "game/Core/Singleton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/HeadlessApp.h"

namespace Vesk::SingletonTests {

class Probe : public Singleton<Probe> {};

// Supplies its own name, while Probe falls back on its namespace-qualified type name.
class NamedProbe : public Singleton<NamedProbe> {
public:
    static constexpr std::string_view kTypeName = "SoundProbe";
};

// Asks for its own instance while it is being made.
class ReentrantProbe : public Singleton<ReentrantProbe> {
public:
    // Filled during Awake and compared later with the pointer the outer Instance call returns.
    ReentrantProbe* seenInAwake = nullptr;

protected:
    void Awake() override { seenInAwake = Instance(GetRuntime()); }
};

namespace {

// Looks at root objects only; a child with the same name would not be counted.
int CountObjectsNamed(engine::Runtime& runtime, const std::string& name) {
    int count = 0;
    engine::SceneManager& scenes = runtime.Scenes();
    for (std::size_t i = 0; i < scenes.SceneCount(); ++i) {
        const engine::Scene& scene = scenes.GetSceneAt(i);
        for (std::size_t r = 0; r < scene.RootCount(); ++r) {
            count += scene.Root(r).Name() == name ? 1 : 0;
        }
    }
    return count;
}

class SingletonTest : public ::testing::Test {
protected:
    // Registration order sets the build index: 0 is Game, loaded here, and 1 is Other, which tests
    // load to replace it. Both builders are empty, so a scene holds only what the test puts there.
    SingletonTest() {
        _runtime.Scenes().AddToBuild("Game", [](engine::Scene&) {});
        _runtime.Scenes().AddToBuild("Other", [](engine::Scene&) {});
        _runtime.Scenes().LoadScene(0);
    }

    engine::Scene& ActiveScene() { return *_runtime.Scenes().GetActiveScene(); }

    // Must stay above _runtime, which is bound to this app's runtime during member initialization.
    engine::HeadlessApp _app;
    engine::Runtime& _runtime = _app.GetRuntime();
};

TEST_F(SingletonTest, ObjectNamesCarryTheDottedTypeNameOrTheGivenOne) {
    EXPECT_EQ(Probe::ObjectName(), "[SINGLETON]Vesk.SingletonTests.Probe");
    EXPECT_EQ(NamedProbe::ObjectName(), "[SINGLETON]SoundProbe");
}

TEST_F(SingletonTest, WithoutAnInstanceInTheScenesOnePersistentObjectIsMade) {
    Probe::Create(_runtime);
    Probe* probe = Probe::Instance(_runtime);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(Probe::Instance(_runtime), probe);

    engine::GameObject& object = probe->GetGameObject();
    EXPECT_EQ(object.Name(), "[SINGLETON]Vesk.SingletonTests.Probe");
    EXPECT_EQ(object.GetScene(), &_runtime.Scenes().PersistentScene());
    EXPECT_TRUE(probe->IsActiveAndEnabled());
    EXPECT_EQ(CountObjectsNamed(_runtime, object.Name()), 1);

    // The ref is checked before the pointers are compared, because an equal address alone would
    // not prove that the object outlived the scene change.
    const engine::Ref<Probe> ref(probe);
    _runtime.Scenes().LoadScene(1, engine::LoadSceneMode::Single);
    _app.Step();
    ASSERT_TRUE(ref.IsAlive());
    EXPECT_EQ(Probe::Instance(_runtime), probe);
}

TEST_F(SingletonTest, AnActiveInstanceInALoadedSceneIsTakenWhereItIs) {
    engine::GameObject& placed = ActiveScene().CreateObject("Sound");
    auto& probe = placed.AddComponent<Probe>();

    EXPECT_EQ(Probe::Instance(_runtime), &probe);
    EXPECT_EQ(placed.GetScene(), &ActiveScene());
    EXPECT_EQ(CountObjectsNamed(_runtime, Probe::ObjectName()), 0);

    // It lives and dies with its scene.
    _runtime.Scenes().LoadScene(1, engine::LoadSceneMode::Single);
    _app.Step();
    // Losing the adopted instance does not lead to a replacement: the type stays without one in
    // this run.
    EXPECT_EQ(Probe::Instance(_runtime), nullptr);
    EXPECT_EQ(CountObjectsNamed(_runtime, Probe::ObjectName()), 0);
}

TEST_F(SingletonTest, InactiveInstancesAreNotTaken) {
    engine::GameObject& hidden = ActiveScene().CreateObject("Hidden");
    hidden.AddComponent<Probe>();
    // Two ways to be inactive are covered: a component on a deactivated object, and a disabled
    // component on an active object. Instance passes over both and makes its own.
    hidden.SetActive(false);
    engine::GameObject& disabledHost = ActiveScene().CreateObject("Disabled");
    disabledHost.AddComponent<Probe>().SetEnabled(false);

    Probe* probe = Probe::Instance(_runtime);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->GetGameObject().Name(), Probe::ObjectName());
}

TEST_F(SingletonTest, AfterTheInstanceIsDestroyedNoneIsFoundOrMadeAgain) {
    NamedProbe* first = NamedProbe::Instance(_runtime);
    ASSERT_NE(first, nullptr);
    first->GetGameObject().Destroy();
    _app.Step();

    EXPECT_EQ(NamedProbe::Instance(_runtime), nullptr);
    // Even a new, active component is not adopted after the first one was destroyed, and Create
    // makes nothing either.
    ActiveScene().CreateObject("Late").AddComponent<NamedProbe>();
    EXPECT_EQ(NamedProbe::Instance(_runtime), nullptr);
    NamedProbe::Create(_runtime);
    EXPECT_EQ(CountObjectsNamed(_runtime, NamedProbe::ObjectName()), 0);

    // Other types and other runs are unaffected.
    EXPECT_NE(Probe::Instance(_runtime), nullptr);
    // The destroyed state belongs to a runtime, so a second app gets its own NamedProbe.
    engine::HeadlessApp nextRun;
    EXPECT_NE(NamedProbe::Instance(nextRun.GetRuntime()), nullptr);
}

TEST_F(SingletonTest, AwakeMayAskForTheInstanceBeingMade) {
    ReentrantProbe* probe = ReentrantProbe::Instance(_runtime);
    ASSERT_NE(probe, nullptr);
    // The instance has to be known before Awake runs. Otherwise the inner call would start making
    // another, and the pointers or the count below would differ.
    EXPECT_EQ(probe->seenInAwake, probe);
    EXPECT_EQ(CountObjectsNamed(_runtime, ReentrantProbe::ObjectName()), 1);
}

}  // namespace
}  // namespace Vesk::SingletonTests
