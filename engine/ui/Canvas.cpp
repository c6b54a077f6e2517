/*
 * Finds the canvas that governs a tree, converts the screen into that canvas's units and drives
 * the tree's layout. Parent lookups walk the hierarchy on each call and their result is not
 * stored, so disabling or moving a canvas shows in the next query. Scale is taken from the topmost
 * canvas, while sorting climbs only until a canvas overrides it. Enabling registers the canvas and
 * gives its scene an event system if needed.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {
// The nearest enabled canvas strictly above the object, or null.
const Canvas* ParentCanvas(const GameObject& object) {
    for (const GameObject* node = object.Parent(); node != nullptr; node = node->Parent()) {
        // A disabled canvas is passed over, so canvases below it attach to the next enabled one
        // above, or become roots.
        if (const Canvas* canvas = node->GetComponent<Canvas>(); canvas && canvas->Enabled()) {
            return canvas;
        }
    }
    return nullptr;
}
}  // namespace

int Canvas::EffectiveSortingOrder() const {
    const Canvas* parent = ParentCanvas(GetGameObject());
    return parent == nullptr || _overrideSorting ? _sortingOrder : parent->EffectiveSortingOrder();
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(GetGameObject()) == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* parent = ParentCanvas(root->GetGameObject())) {
        root = parent;
    }
    return *root;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    // Recurses at most once, since the root canvas is its own root. The scale settings of a nested
    // canvas are therefore ignored.
    if (&root != this) {
        return root.ScaleFactor();
    }
    if (_scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return _constantScaleFactor;
    }
    const Screen& screen = GetRuntime().GetScreen();
    const float logWidth = std::log2(static_cast<float>(screen.Width()) / _referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screen.Height()) / _referenceResolution.y);
    // Blending logarithms makes opposite ratios cancel out. With a 1080x1920 reference on a
    // 2160x960 screen the logs are 1 and -1, so a match of 0.5 gives a scale of 1, where a plain
    // average of 2 and 0.5 would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * _matchWidthOrHeight);
}

RectGeometry Canvas::RootGeometry() const {
    const Screen& screen = GetRuntime().GetScreen();
    const float scale = ScaleFactor();
    const Vec2 pixels{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    const Vec2 size = pixels / scale;
    RectGeometry geometry;
    // The rect is in canvas units around a central pivot, the origin in pixels. A 1080x1920 screen
    // at scale 2 gives a 540x960 rect starting at (-270, -480), with its origin at (540, 960).
    geometry.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    geometry.origin = pixels * 0.5f;
    geometry.scale = {scale, scale};
    geometry.canvasScale = scale;
    geometry.screenHeight = pixels.y;
    return geometry;
}

Vec2 Canvas::Size() const {
    if (IsRootCanvas()) {
        return RootGeometry().rect.Size();
    }
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect != nullptr ? rect->Size() : Vec2{};
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    // ScaleFactor divides by both components and takes logarithms, which need positive ratios.
    if (resolution.x <= 0.0f || resolution.y <= 0.0f) {
        Log::Warning("Canvas '{}': reference resolution {}x{} must be positive; kept {}x{}", Name(),
                     resolution.x, resolution.y, _referenceResolution.x, _referenceResolution.y);
        return;
    }
    _referenceResolution = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _matchWidthOrHeight = std::clamp(match, 0.0f, 1.0f);
}

void Canvas::SetConstantScaleFactor(float factor) {
    // RootGeometry divides the screen size by this factor, so zero must not get in.
    if (factor <= 0.0f) {
        Log::Warning("Canvas '{}': scale factor {} must be positive; kept {}", Name(), factor,
                     _constantScaleFactor);
        return;
    }
    _constantScaleFactor = factor;
}

void Canvas::ForceRebuildLayout() {
    LayoutRebuilder::Rebuild(RootCanvas().GetGameObject());
}

void Canvas::OnEnable() {
    GetRuntime().Local<UiRegistry>().Add(*this);
    EnsureEventSystem();
}

void Canvas::LateUpdate() {
    if (IsRootCanvas()) {
        // Nested canvases skip this because the root's pass covers them.
        LayoutRebuilder::Rebuild(GetGameObject(), _layout);
    }
}

void Canvas::OnDisable() {
    GetRuntime().Local<UiRegistry>().Remove(*this);
}

void Canvas::EnsureEventSystem() {
    Scene* scene = GetGameObject().GetScene();
    // The registry lookup comes first and spares the walk over the scene's roots.
    if (scene == nullptr || GetRuntime().Local<UiRegistry>().HasEventSystemIn(*scene)) {
        return;
    }
    // One added by the scene but not enabled yet counts too.
    for (std::size_t i = 0; i < scene->RootCount(); ++i) {
        if (scene->Root(i).GetComponentInChildren<EventSystem>(true) != nullptr) {
            return;
        }
    }
    scene->CreateObject("EventSystem").AddComponent<EventSystem>();
}

}  // namespace engine
