#pragma once
// Draws one procedural sprite (an id of the SpriteLibrary) as a quad of `Size` world units at its
// object. The quad lies in the object's local x-y plane, pivot at the object's position; a
// billboard is drawn facing the screen instead. A negative transform scale mirrors it.

#include <array>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(std::string spriteId = {}, Colour colour = Colour::White(),
                            Vec2 size = {1.0f, 1.0f});

    [[nodiscard]] RendererKind Kind() const override { return RendererKind::Sprite; }
    [[nodiscard]] const std::string& SpriteId() const { return _spriteId; }
    [[nodiscard]] Vec2 Size() const { return _size; }
    // (0, 0) is the quad's bottom-left corner, (1, 1) its top-right.
    [[nodiscard]] Vec2 Pivot() const { return _pivot; }
    [[nodiscard]] bool FlipX() const { return _flipX; }
    [[nodiscard]] bool FlipY() const { return _flipY; }
    [[nodiscard]] bool IsBillboard() const { return _billboard; }

    [[nodiscard]] Vec3 WorldPosition() const;
    // Size times the magnitude of the object's world scale.
    [[nodiscard]] Vec2 WorldSize() const;
    // For billboards: the flip flags combined with the sign of the world scale.
    [[nodiscard]] bool IsMirroredX() const;
    [[nodiscard]] bool IsMirroredY() const;
    // The quad's world corners: bottom-left, bottom-right, top-right, top-left of the sprite
    // (scale, rotation and a mirroring negative scale included; the flip flags are not).
    [[nodiscard]] std::array<Vec3, 4> WorldCorners() const;

    void SetSpriteId(std::string spriteId) { _spriteId = std::move(spriteId); }
    void SetSize(Vec2 size) { _size = size; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetFlipY(bool flip) { _flipY = flip; }
    void SetBillboard(bool billboard) { _billboard = billboard; }

private:
    std::string _spriteId;
    Vec2 _size;
    Vec2 _pivot{0.5f, 0.5f};
    bool _flipX = false;
    bool _flipY = false;
    bool _billboard = false;
};

}  // namespace engine
