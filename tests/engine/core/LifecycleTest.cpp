/*
 * Follows components and objects through creation, activation, cloning, reparenting and
 * destruction in a headless app. Probes write their label and hook name into one shared log, so a
 * test can compare the order of hooks across objects. Adding a component or switching an object on
 * or off runs its hooks at once, while Start, the updates and deletion wait for app.Step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/testing/HeadlessApp.h"

namespace {

using engine::GameObject;
using engine::HeadlessApp;
using engine::Scene;

// Records every hook it receives, tagged with its label.
class Probe : public engine::Component {
public:
    Probe(std::vector<std::string>* log, std::string label) : _log(log), _label(std::move(label)) {}

    engine::Ref<Probe> partner;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    // The copied field still refers to the template's probe. Remap exchanges it for the matching
    // clone, without which a clone's partner would lead back into the template.
    void OnCloned(const engine::CloneMap& map) override { partner = map.Remap(partner); }

private:
    void Record(const char* hook) { _log->push_back(_label + "." + hook); }

    // Not owned; it must outlive the probe, since OnDisable and OnDestroy write to it too.
    std::vector<std::string>* _log;
    std::string _label;
};

class LifecycleTest : public ::testing::Test {
protected:
    // An empty scene takes build index 0, so a test that adds one more finds it at index 1.
    LifecycleTest() {
        runtime().Scenes().AddToBuild("Main", [](Scene&) {});
        scene = &runtime().Scenes().LoadScene(0);
    }
    engine::Runtime& runtime() { return app.GetRuntime(); }

    // The log outlives the app: teardown hooks still write to it.
    std::vector<std::string> log;
    HeadlessApp app;
    // Points at a scene that app owns, so it must not be used once that scene is unloaded.
    Scene* scene = nullptr;
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
    GameObject& object = scene->CreateObject("A");
    object.AddComponent<Probe>(&log, "a");
    // Both hooks ran inside AddComponent, because the object was active and no scene builder was
    // running.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    app.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                             "a.LateUpdate"}));
    log.clear();
    object.Destroy();
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    app.Step();
    // A destroyed object still takes part in the current frame, so one more Update and LateUpdate
    // come before the two closing hooks.
    EXPECT_EQ(log,
              (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ActiveFlagsFollowTheHierarchy) {
    GameObject& parent = scene->CreateObject("Parent");
    GameObject& child = parent.CreateChild("Child");
    child.AddComponent<Probe>(&log, "c");
    // Drops the Awake and OnEnable logged by AddComponent, so the log begins with the effect of
    // the parent's switch.
    log.clear();

    parent.SetActive(false);
    // The child's own flag stays set; only the combined state follows the parent. This lets the
    // child come back when the parent does.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));

    app.Step();
    EXPECT_EQ(log.size(), 1u) << "inactive components neither start nor update";

    parent.SetActive(true);
    app.Step();
    // Awake isn't repeated on return. Start appears only now because the component was switched
    // off before its first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Start", "c.Update",
                                             "c.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeWaitsForFirstActivation) {
    GameObject& object = scene->CreateObject("Sleeper");
    object.SetActive(false);
    object.AddComponent<Probe>(&log, "s");
    EXPECT_TRUE(log.empty());
    object.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
}

TEST_F(LifecycleTest, SceneObjectsAwakenOnlyAfterTheBuilderFinishes) {
    std::vector<std::string> seenByBuilder;
    runtime().Scenes().AddToBuild("Built", [&](Scene& built) {
        GameObject& object = built.CreateObject("Wired");
        object.AddComponent<Probe>(&log, "w");
        // Copies the log while the builder is still running. It stays empty although the probe
        // already exists, so a builder can finish its wiring before any hook sees the objects.
        seenByBuilder = log;
    });
    runtime().Scenes().LoadScene(1);
    EXPECT_TRUE(seenByBuilder.empty());
    EXPECT_EQ(log, (std::vector<std::string>{"w.Awake", "w.OnEnable"}));
}

TEST_F(LifecycleTest, InstantiateClonesTheTreeAndRemapsInnerRefs) {
    auto templ = runtime().CreateTemplate("Unit");
    Probe& root = templ->AddComponent<Probe>(&log, "root");
    GameObject& body = templ->CreateChild("Body");
    Probe& bodyProbe = body.AddComponent<Probe>(&log, "body");
    // The reference points from one object of the tree to another inside it, which is the case
    // that cloning has to redirect.
    root.partner = &bodyProbe;
    EXPECT_TRUE(log.empty()) << "templates are dormant";

    GameObject& clone = runtime().Instantiate(*templ, {1, 2, 3}, engine::Quat::Identity());
    EXPECT_EQ(clone.Name(), "Unit");
    EXPECT_EQ(clone.GetTransform().Position(), (engine::Vec3{1, 2, 3}));
    ASSERT_EQ(clone.ChildCount(), 1u);
    Probe* cloneRoot = clone.GetComponent<Probe>();
    Probe* cloneBody = clone.Child(0).GetComponent<Probe>();
    ASSERT_NE(cloneRoot, nullptr);
    EXPECT_EQ(cloneRoot->partner.Get(), cloneBody);
    EXPECT_EQ(root.partner.Get(), &bodyProbe) << "the template is untouched";
    // Each component gets Awake and OnEnable together before the next one starts, with the parent
    // ahead of its child. The template's own probes add nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"root.Awake", "root.OnEnable", "body.Awake",
                                             "body.OnEnable"}));
}

TEST_F(LifecycleTest, RefReadsNullOnceTheObjectIsDeleted) {
    GameObject& object = scene->CreateObject("Gone");
    Probe& probe = object.AddComponent<Probe>(&log, "g");
    engine::Ref<GameObject> objectRef(object);
    engine::Ref<Probe> probeRef(probe);
    GameObject& child = object.CreateChild("Child");
    engine::Ref<GameObject> childRef(child);

    object.Destroy();
    // Destroy only marks the object, so references stay valid until the frame ends.
    EXPECT_TRUE(objectRef.IsAlive());
    app.Step();
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(probeRef.Get(), nullptr);
    EXPECT_FALSE(childRef) << "children go with their parent";
}

TEST_F(LifecycleTest, LifetimeTokenIsCancelledBeforeOnDestroy) {
    GameObject& object = scene->CreateObject("Owner");
    object.AddComponent<Probe>(&log, "o");
    bool cancelled = false;
    auto registration = object.LifetimeToken().Register([&] {
        cancelled = true;
        log.emplace_back("token");
    });
    object.Destroy();
    app.Step();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(log.back(), "o.OnDestroy");
    // The token's entry comes directly before o.OnDestroy, so work tied to the token has been told
    // to stop by the time OnDestroy runs.
    EXPECT_EQ(log[log.size() - 2], "token");
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
    GameObject& parent = scene->CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& object = scene->CreateObject("Object");
    object.GetTransform().SetPosition({12, 4, 0});

    object.SetParent(&parent);
    EXPECT_EQ(object.Parent(), &parent);
    // The offset from the parent is (2, 4, 0), and dividing by the parent's scale of 2 gives the
    // local position (1, 2, 0).
    EXPECT_EQ(object.GetTransform().LocalPosition(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(object.GetTransform().Position(), (engine::Vec3{12, 4, 0}));
    // Only the parent is still a root; the object left the scene's root list when it became a
    // child and returns to it below.
    EXPECT_EQ(scene->RootCount(), 1u);

    object.SetParent(nullptr);
    EXPECT_EQ(scene->RootCount(), 2u);
    EXPECT_EQ(object.GetTransform().Position(), (engine::Vec3{12, 4, 0}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject& object = scene->CreateObject("Host");
    Probe& probe = object.AddComponent<Probe>(&log, "p");
    runtime().Destroy(probe);
    // Destroying a component is also delayed to the end of the frame, so the lookup has to come
    // after this step.
    app.Step();
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(log.back(), "p.OnDestroy");
}

}  // namespace
