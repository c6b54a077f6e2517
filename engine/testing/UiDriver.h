#pragma once
// Works and reads the UI of a HeadlessApp the way a player and a test would: finds nodes by path
// ("Canvas/Panel/Button": the first name is a root of a loaded scene, else the first object of
// that name anywhere; each next name a child) or by name, taps and drags through a pointer
// injector (pointer 0, top-left screen pixels) stepping the frames they take, and reads what a
// player would see. Lookups that find nothing throw std::runtime_error naming the node.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/PointerInjector.h"
#include "engine/math/Vector.h"
#include "engine/testing/HeadlessApp.h"

namespace engine {

class UiDriver {
public:
    explicit UiDriver(HeadlessApp& app) : _app(&app), _pointer(app.GetRuntime()) {}

    // Finding nodes: null, or the node.
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    [[nodiscard]] GameObject* FindByName(std::string_view name) const;
    // A path, else a name; throws when neither finds a node.
    [[nodiscard]] GameObject& Get(std::string_view pathOrName) const;

    // Reading, by path or name. Text and image values come from the node or the first one below.
    [[nodiscard]] std::string Text(std::string_view node) const;
    // Active in the hierarchy and drawn with an alpha above 0.
    [[nodiscard]] bool IsVisible(std::string_view node) const;
    // A widget's own interactable state (groups above included); for other nodes, whether they
    // are active and every canvas group above lets them take input.
    [[nodiscard]] bool IsInteractable(std::string_view node) const;
    [[nodiscard]] float FillAmount(std::string_view node) const;
    // The node's graphic's final alpha, or the canvas groups' alpha for a node with no graphic.
    [[nodiscard]] float Alpha(std::string_view node) const;
    [[nodiscard]] Vec3 Scale(std::string_view node) const;
    [[nodiscard]] std::string SpriteId(std::string_view node) const;
    // The centre of the node's rect, with the layout brought up to date.
    [[nodiscard]] Vec2 Center(std::string_view node) const;
    [[nodiscard]] Vec2 Center(const GameObject& node) const;

    // Input; each call steps one frame.
    void Click(std::string_view node);
    void Click(const GameObject& node);
    void ClickAt(Vec2 position);
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release(Vec2 position);
    // Press at from, moves toward to over the given frames, release at to.
    void Drag(Vec2 from, Vec2 to, int moveFrames = 4);

    // The screen; the layout is rebuilt at once.
    void SetScreenSize(int width, int height);
    void SetSafeArea(ScreenRect area);
    // Runs the layout pass of every live root canvas now.
    void RebuildLayout() const;

private:
    // Steps until the injector has pushed everything queued.
    void StepQueued();

    HeadlessApp* _app;
    PointerInjector _pointer;
};

}  // namespace engine
