#pragma once
// A live scene on a 1080 x 1920 screen, where a default canvas maps one canvas unit to one pixel,
// with helpers that build UI nodes.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        runtime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
        scene = &runtime().Scenes().LoadScene(0);
        runtime().GetScreen().SetSize(1080, 1920);
    }

    engine::Runtime& runtime() { return app.GetRuntime(); }

    engine::GameObject& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject& object = scene->CreateObject(name);
        engine::RectTransform::Ensure(object);
        object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
        return object;
    }

    // A child with a rect of the given size, centred in its parent.
    engine::GameObject& MakeNode(engine::GameObject& parent, const std::string& name,
                                 engine::Vec2 size = {100.0f, 100.0f}) {
        engine::GameObject& object = parent.CreateChild(name);
        engine::RectTransform::Ensure(object).SetSizeDelta(size);
        return object;
    }

    // A node with an image, which pointers hit.
    engine::GameObject& MakeImage(engine::GameObject& parent, const std::string& name,
                                  engine::Vec2 size = {100.0f, 100.0f}) {
        engine::GameObject& object = MakeNode(parent, name, size);
        object.AddComponent<engine::Image>();
        return object;
    }

    static engine::RectTransform& RectOf(engine::GameObject& object) {
        return *object.GetComponent<engine::RectTransform>();
    }

    engine::HeadlessApp app;
    engine::Scene* scene = nullptr;
    engine::UiDriver ui{app};
};

// Rect comparisons with float slack.
inline void ExpectRect(const engine::Rect& actual, const engine::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

inline void ExpectScreenRect(const engine::ScreenRect& actual, const engine::ScreenRect& expected) {
    ExpectRect({actual.x, actual.y, actual.width, actual.height},
               {expected.x, expected.y, expected.width, expected.height});
}

}  // namespace uitest
