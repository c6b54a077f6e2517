/*
 * Puts together a scene wholly in code, with no scene file. Load registers Build under the scene's
 * name and asks for that scene by index; Build lays out the world and then the user interface in
 * the scene it is handed. Small helpers create the sprites, nodes and texts and return references,
 * so callers can adjust what they made. At run time the tweens move the unit and the coin, and a
 * button press reaches DemoClickCounter, which rewrites the status text.
 */
#include "app/DemoScene.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace brimholds {

namespace {

using engine::Colour;
using engine::GameObject;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

constexpr Vec3 kCameraPosition{0.0f, 11.0f, -15.0f};
constexpr Vec3 kCameraTarget{0.0f, 0.0f, 0.0f};

// The sprite id doubles as the object's name. Billboards are the upright things such as towers and
// trees; flat sprites pass false and are rotated by the caller.
GameObject& MakeSprite(engine::Scene& scene, const std::string& spriteId, Vec3 position, Vec2 size,
                       bool billboard) {
    GameObject& object = scene.CreateObject(spriteId);
    object.GetTransform().SetPosition(position);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>(spriteId, Colour::White(), size);
    sprite.SetBillboard(billboard);
    if (billboard) {
        // Stands on its position rather than being centred on it.
        sprite.SetPivot({0.5f, 0.0f});
    }
    return object;
}

GameObject& MakeNode(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                     Vec2 size) {
    GameObject& object = parent.CreateChild(name);
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    // Both anchors share one point, so the node does not stretch with its parent and the size
    // delta is its full size.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

engine::Text& MakeText(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                       Vec2 size, const std::string& text, float fontSize) {
    GameObject& object = MakeNode(parent, name, anchor, position, size);
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::Alignment::MiddleCenter);
    // The button's label covers the whole button, so a text that took raycasts would catch the
    // taps meant for what lies under it.
    label.SetRaycastTarget(false);
    return label;
}

void BuildWorld(engine::Scene& scene) {
    GameObject& eye = scene.CreateObject("Main Camera");
    eye.GetTransform().SetPositionAndRotation(kCameraPosition,
                                              Quat::LookRotation(kCameraTarget - kCameraPosition));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetMain(true);
    camera.SetFieldOfView(40.0f);

    GameObject& ground =
        MakeSprite(scene, "World/Ground", {0.0f, 0.0f, 2.0f}, {14.0f, 26.0f}, false);
    // The quarter turn about x lays the sprite flat, so its height runs along z: 26 long and
    // centred on z = 2, the ground reaches from -11 to 15.
    ground.GetTransform().SetRotation(Quat::Euler({90.0f, 0.0f, 0.0f}));
    ground.GetComponent<engine::SpriteRenderer>()->SetSortingOrder(-2);
    // Lifted by 0.01 so that it does not share a plane with the ground, and given a higher sorting
    // order (-1 against -2) to draw over it. Its 12 units span z from -6 to 6, with the towers
    // near either end.
    GameObject& lane = MakeSprite(scene, "World/Lane", {0.0f, 0.01f, 0.0f}, {2.5f, 12.0f}, false);
    lane.GetTransform().SetRotation(Quat::Euler({90.0f, 0.0f, 0.0f}));
    lane.GetComponent<engine::SpriteRenderer>()->SetSortingOrder(-1);

    MakeSprite(scene, "Tower/Player", {0.0f, 0.0f, -5.5f}, {2.4f, 2.4f}, true);
    MakeSprite(scene, "Tower/Enemy", {0.0f, 0.0f, 6.0f}, {2.4f, 2.4f}, true);
    MakeSprite(scene, "World/Tree", {-2.6f, 0.0f, 2.0f}, {1.6f, 1.6f}, true);
    MakeSprite(scene, "World/Rock", {2.4f, 0.0f, -1.0f}, {1.0f, 1.0f}, true);

    // The unit walks up the lane and back for ever, leaving a trail.
    GameObject& unit = MakeSprite(scene, "Unit/Melee", {-0.4f, 0.0f, -3.5f}, {1.2f, 1.2f}, true);
    auto& trail = unit.AddComponent<engine::TrailRenderer>();
    trail.SetWidth(0.25f);
    trail.SetLifetime(0.6f);
    trail.SetColour(Colour{1.0f, 0.9f, 0.5f, 0.7f});
    // The target differs from the start only in z, from -3.5 to 4. Yoyo plays every second loop
    // backwards, so the unit never snaps back to its start.
    engine::MoveLocal(unit.GetTransform(), {-0.4f, 0.0f, 4.0f}, 3.0f)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);

    GameObject& coin = MakeSprite(scene, "Coin", {1.2f, 0.0f, -2.0f}, {0.7f, 0.7f}, true);
    // The jump lands where the coin already stands, so it hops on the spot and Restart shows no
    // seam between loops.
    engine::JumpLocal(coin.GetTransform(), {1.2f, 0.0f, -2.0f}, 0.8f, 1, 0.8f)
        .SetLoops(-1, engine::LoopType::Restart);
}

void BuildUi(engine::Scene& scene) {
    GameObject& canvasObject = scene.CreateObject("Canvas");
    engine::RectTransform::Ensure(canvasObject);
    canvasObject.AddComponent<engine::Canvas>();

    MakeText(canvasObject, "Title", {0.5f, 1.0f}, {0.0f, -120.0f}, {1000.0f, 140.0f},
             "<color=#FFD23F>Brimholds</color>", 96.0f);
    // Made before the button because the click counter needs a reference to this text. The anchor
    // is the top middle of the canvas, so the negative y moves it down; the button hangs from the
    // bottom edge and uses a positive y.
    engine::Text& status = MakeText(canvasObject, "Status", {0.5f, 1.0f}, {0.0f, -240.0f},
                                    {1000.0f, 80.0f}, "Tap the button", 48.0f);

    GameObject& button =
        MakeNode(canvasObject, "Button", {0.5f, 0.0f}, {0.0f, 200.0f}, {480.0f, 150.0f});
    button.AddComponent<engine::Image>().SetSpriteId("UI/Button");
    // Sits on the button's own object, so the listener and the button that calls it live and go
    // together.
    auto& counter = button.AddComponent<DemoClickCounter>();
    counter.SetLabel(status);
    button.AddComponent<engine::Button>().OnClick().AddListener(&counter,
                                                                &DemoClickCounter::OnClicked);
    MakeText(button, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {480.0f, 150.0f}, "Tap me", 56.0f);
}

}  // namespace

engine::Scene& DemoScene::Load(engine::Runtime& runtime) {
    // The returned index is used rather than a fixed 0, so this works whatever the build list
    // already holds.
    const int index = runtime.Scenes().AddToBuild(kSceneName, &DemoScene::Build);
    return runtime.Scenes().LoadScene(index);
}

void DemoScene::Build(engine::Scene& scene) {
    BuildWorld(scene);
    BuildUi(scene);
}

void DemoClickCounter::SetLabel(engine::Text& label) {
    _label = &label;
}

// The count rises even when the text is gone; only the writing is skipped then. The first click
// shows "Clicked 1 time", the second "Clicked 2 times".
void DemoClickCounter::OnClicked() {
    ++_clicks;
    if (engine::Text* label = _label.Get()) {
        label->SetText(fmt::format("Clicked {} time{}", _clicks, _clicks == 1 ? "" : "s"));
    }
}

}  // namespace brimholds
