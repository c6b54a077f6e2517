#pragma once
// The root of a UI tree drawn over the world. A root canvas covers the screen and scales canvas
// units to pixels from its reference resolution; a canvas nested inside another is laid out like
// any node and draws its subtree as its own layer. Layers draw by sorting order, ties in hierarchy
// order. A root canvas runs the layout pass of its tree once per frame, in LateUpdate.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectGeometry.h"

namespace engine {

// Screen-space canvases draw the same way; the camera mode only records that the scene put the
// canvas in front of a camera at the plane distance.
enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

enum class CanvasScaleMode {
    // One canvas unit is ConstantScaleFactor pixels.
    ConstantPixelSize,
    // Scales so the reference resolution fits the screen, matching its width (0), its height (1)
    // or a blend in between, on a logarithmic scale.
    ScaleWithScreenSize,
};

class Canvas final : public Component {
public:
    static constexpr Vec2 kDefaultReferenceResolution{1080.0f, 1920.0f};
    static constexpr float kDefaultPlaneDistance = 100.0f;

    // Queries.
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    // Nested canvases follow their parent's sorting order unless they override it.
    [[nodiscard]] bool OverrideSorting() const { return _overrideSorting; }
    [[nodiscard]] int EffectiveSortingOrder() const;
    [[nodiscard]] bool IsRootCanvas() const;
    // The topmost canvas this one sits in (itself for a root canvas).
    [[nodiscard]] const Canvas& RootCanvas() const;
    [[nodiscard]] CanvasRenderMode RenderMode() const { return _renderMode; }
    [[nodiscard]] float PlaneDistance() const { return _planeDistance; }
    [[nodiscard]] CanvasScaleMode ScaleMode() const { return _scaleMode; }
    [[nodiscard]] Vec2 ReferenceResolution() const { return _referenceResolution; }
    [[nodiscard]] float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    [[nodiscard]] float ConstantScaleFactor() const { return _constantScaleFactor; }
    // Pixels per canvas unit for the current screen (the root canvas's, for a nested one).
    [[nodiscard]] float ScaleFactor() const;
    // A root canvas's geometry: the whole screen, pivot in the middle.
    [[nodiscard]] RectGeometry RootGeometry() const;
    // The canvas's size in canvas units.
    [[nodiscard]] Vec2 Size() const;

    // Commands.
    void SetSortingOrder(int order) { _sortingOrder = order; }
    void SetOverrideSorting(bool enabled) { _overrideSorting = enabled; }
    void SetRenderMode(CanvasRenderMode mode) { _renderMode = mode; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    void SetScaleMode(CanvasScaleMode mode) { _scaleMode = mode; }
    void SetReferenceResolution(Vec2 resolution);
    // 0 matches the width, 1 the height; clamped to 0..1.
    void SetMatchWidthOrHeight(float match);
    void SetConstantScaleFactor(float factor);
    // Runs the layout pass of the whole tree this canvas belongs to, now.
    void ForceRebuildLayout();

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Each scene with a canvas gets an event system (so the UI keeps taking input when another
    // scene unloads); makes one when the scene has none.
    void EnsureEventSystem();

    int _sortingOrder = 0;
    bool _overrideSorting = false;
    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    float _planeDistance = kDefaultPlaneDistance;
    CanvasScaleMode _scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 _referenceResolution = kDefaultReferenceResolution;
    float _matchWidthOrHeight = 0.0f;
    float _constantScaleFactor = 1.0f;
    // The tree's layout nodes, kept between frames while the structure stands.
    LayoutRebuilder::Cache _layout;
};

}  // namespace engine
