/*
 * Checks that a component writes the application version into the text beside it. Three situations
 * are covered: an object in a live scene, a template that is instantiated later, and an object
 * without a text, which leads to an error in the log.
 */
#include "game/Utils/VersionText.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Text.h"

namespace {

using Vesk::Utility::VersionText;

class VersionTextTest : public ::testing::Test {
protected:
    VersionTextTest() {
        app.GetRuntime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
        scene = &app.GetRuntime().Scenes().LoadScene(0);
    }

    engine::HeadlessApp app;
    engine::Scene* scene = nullptr;
};

TEST_F(VersionTextTest, WritesTheBuildVersionAtCreation) {
    // The expected value is a macro, so the test follows the version without being edited.
    EXPECT_EQ(VersionText::ApplicationVersion(), BRIMHOLDS_VERSION);
    EXPECT_FALSE(VersionText::ApplicationVersion().empty());

    engine::GameObject& label = scene->CreateObject("Version");
    auto& text = label.AddComponent<engine::Text>();
    // Text that differs from the version, so the check below proves an overwrite. The text
    // component also has to be there first, since the version is written as soon as the other
    // component is added.
    text.SetText("placeholder");
    label.AddComponent<VersionText>();
    EXPECT_EQ(text.GetText(), VersionText::ApplicationVersion());
}

TEST_F(VersionTextTest, TemplateWritesWhenInstantiated) {
    auto prefab = app.GetRuntime().CreateTemplate("Version");
    auto& prefabText = prefab->AddComponent<engine::Text>();
    prefab->AddComponent<VersionText>();
    // On a template the component stays inactive; the text is still empty until a copy is
    // instantiated.
    EXPECT_EQ(prefabText.GetText(), "");

    engine::GameObject& label = app.GetRuntime().Instantiate(*prefab);
    EXPECT_EQ(label.GetComponent<engine::Text>()->GetText(), VersionText::ApplicationVersion());
}

TEST_F(VersionTextTest, MissingTextIsReported) {
    engine::LogCapture log;
    scene->CreateObject("Bare").AddComponent<VersionText>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "VersionText on 'Bare' needs a Text"));
}

}  // namespace
