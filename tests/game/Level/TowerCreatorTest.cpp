// The tower factory: a clone of the template under the parent, handed back as the template's
// component type.

#include "game/Creators/TowerCreator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "game/Level/EnvironmentSwitcher.h"

namespace {

using Vesk::Brimholds::EnvironmentSwitcher;

// Builds a parent in an empty scene and a template held outside it, lets the factory clone the
// template, and checks the clone's identity, parent, name and active state.
TEST(TowerCreatorTest, ClonesTheTemplateUnderTheParent) {
    engine::HeadlessApp app{0.125};
    engine::Runtime& runtime = app.GetRuntime();
    runtime.Scenes().AddToBuild("Game", [](engine::Scene&) {});
    engine::Scene& scene = runtime.Scenes().LoadScene(0);
    engine::GameObject& parent = scene.CreateObject("Players");
    const std::unique_ptr<engine::GameObject> templ = runtime.CreateTemplate("Tower");
    // Create is called with an EnvironmentSwitcher rather than a tower, which shows that it
    // returns whatever component type the template reference has.
    const EnvironmentSwitcher& templComponent = templ->AddComponent<EnvironmentSwitcher>();

    Vesk::TowerCreator creator;
    EnvironmentSwitcher& made = creator.Create(templComponent, parent.GetTransform());

    EXPECT_NE(&made, &templComponent);
    // The clone must hang under the given parent, not at the root of the scene.
    EXPECT_EQ(made.GetGameObject().Parent(), &parent);
    EXPECT_EQ(made.GetGameObject().Name(), "Tower");
    EXPECT_TRUE(made.GetGameObject().ActiveInHierarchy());
}

}  // namespace
