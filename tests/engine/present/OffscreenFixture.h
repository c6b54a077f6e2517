/*
 * Lets tests arrange a scene, draw it without a window and read back single pixels. A test adds a
 * camera and sprites, or a canvas with nodes, then calls Frame and checks colours with Pixel and
 * SameColour. Frame polls, steps the app and presents, in that order, so a change to the scene
 * shows only after the next call. The sprite ids come from the small library built here.
 */
#pragma once
// A headless runtime with one live scene, drawn by an offscreen presenter onto a small screen,
// with a library of plain test sprites, a camera helper and pixel checks.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/present/OffscreenPresenter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/JsonReader.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace present_testing {

// Box and Disc name no fill, so they show the plain tint. Badge has a middle square, 0.4 of its
// width, that stays green under any tint.
inline engine::SpriteLibrary TestSprites() {
    const nlohmann::json document = nlohmann::json::parse(R"({"sprites": {
        "Box": {"shape": "rect"},
        "Disc": {"shape": "circle"},
        "Framed": {"shape": "rect", "fill": "#FFFFFF", "outline": "#000000", "outlineWidth": 0.2},
        "Badge": {"shape": "rect", "layers": [
            {"shape": "rect", "fill": "#00FF00", "size": [0.4, 0.4], "ownColour": true}]}
    }})");
    return engine::SpriteLibrary::FromJson(engine::JsonReader(document, "test-sprites.json"));
}

// Compares red, green and blue, each within the tolerance: 151 passes for 153, 150 does not. Alpha
// is ignored, so transparent black equals opaque black. A failure message gives both colours.
inline ::testing::AssertionResult SameColour(SDL_Color actual, SDL_Color expected,
                                             int tolerance = 2) {
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "rgb(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
           << ") is not rgb(" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ")";
}

class OffscreenFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 200;
    static constexpr engine::Colour kBackground{0.2f, 0.4f, 0.6f, 1.0f};
    // The same colour as kBackground in bytes: 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153.
    // Change the two together.
    static constexpr SDL_Color kBackgroundPixel{51, 102, 153, 255};
    static constexpr engine::Colour kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr SDL_Color kRedPixel{255, 0, 0, 255};

    OffscreenFixture() : presenter(TestSprites(), kWidth, kHeight) {
        runtime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
        scene = &runtime().Scenes().LoadScene(0);
        presenter.Canvas().SetBackground(kBackground);
        // The first poll gives the runtime's screen the surface size, so projections made before
        // the first Frame already use 120 by 200. The result is dropped on purpose, as it only
        // tells whether to go on.
        static_cast<void>(presenter.PollEvents(runtime()));
    }

    engine::Runtime& runtime() { return app.GetRuntime(); }

    // Runs a frame and draws it.
    void Frame() {
        // Polling comes first so that the step works with the right screen size. A failed ASSERT
        // leaves only this helper; the calling test carries on.
        ASSERT_TRUE(presenter.PollEvents(runtime()));
        app.Step();
        presenter.Present(runtime());
    }

    // A main camera at the position looking along +z.
    engine::Camera& MakeCamera(engine::Vec3 position = {0.0f, 0.0f, -10.0f}) {
        engine::GameObject& object = scene->CreateObject("Camera");
        object.GetTransform().SetPosition(position);
        auto& camera = object.AddComponent<engine::Camera>();
        // Without a main camera nothing of the world is drawn. The default position is 10 units in
        // front of sprites at z 0.
        camera.SetMain(true);
        return camera;
    }

    engine::SpriteRenderer& MakeSprite(const std::string& spriteId, engine::Colour colour,
                                       engine::Vec3 position, float size = 2.0f) {
        engine::GameObject& object = scene->CreateObject(spriteId);
        object.GetTransform().SetPosition(position);
        auto& sprite =
            object.AddComponent<engine::SpriteRenderer>(spriteId, colour, engine::Vec2{size, size});
        // Turns the sprite to face the camera. A test of the sprite's own orientation has to
        // switch this off again.
        sprite.SetBillboard(true);
        return sprite;
    }

    // A root canvas where one canvas unit is one pixel.
    engine::GameObject& MakeCanvas(int sortingOrder = 0) {
        engine::GameObject& object = scene->CreateObject("Canvas");
        engine::RectTransform::Ensure(object);
        auto& canvas = object.AddComponent<engine::Canvas>();
        canvas.SetScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
        canvas.SetSortingOrder(sortingOrder);
        return object;
    }

    // A centred node of the given size (pixels on the test canvas).
    static engine::GameObject& MakeNode(engine::GameObject& parent, const std::string& name,
                                        engine::Vec2 size) {
        engine::GameObject& object = parent.CreateChild(name);
        // Only the size is set; the position keeps its default, which centres the node in its
        // parent.
        engine::RectTransform::Ensure(object).SetSizeDelta(size);
        return object;
    }

    // Reads the picture last drawn, so call Frame after a change or the old colours come back.
    [[nodiscard]] SDL_Color Pixel(int x, int y) const { return presenter.PixelAt(x, y); }

    // Members are destroyed in reverse order: the presenter goes first, then the app with the
    // runtime that the scene pointer leads into.
    engine::HeadlessApp app;
    engine::Scene* scene = nullptr;
    engine::OffscreenPresenter presenter;
};

}  // namespace present_testing
