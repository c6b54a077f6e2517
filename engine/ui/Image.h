#pragma once
// A sprite drawn in its rect, tinted by its colour, optionally filled: only a share (fill amount,
// 0..1) shows, cut horizontally, vertically or as a clockwise/anticlockwise pie from its origin.
// Sprites are named by id; the presenter resolves them.

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where the fill starts. Horizontal fills read Left or Right (anything else: Left), vertical fills
// Bottom or Top (anything else: Bottom); a pie starts at the middle of that edge.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image final : public Graphic {
public:
    // Queries.
    [[nodiscard]] GraphicKind Kind() const override { return GraphicKind::Image; }
    [[nodiscard]] const std::string& SpriteId() const { return _spriteId; }
    [[nodiscard]] FillMethod GetFillMethod() const { return _fillMethod; }
    [[nodiscard]] FillOrigin GetFillOrigin() const { return _fillOrigin; }
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    [[nodiscard]] bool FillClockwise() const { return _fillClockwise; }
    [[nodiscard]] bool PreserveAspect() const { return _preserveAspect; }
    // The part of a rect a horizontal or vertical fill shows (the whole rect otherwise); y up.
    [[nodiscard]] Rect VisiblePart(const Rect& full) const;

    // Commands.
    void SetSpriteId(std::string spriteId) { _spriteId = std::move(spriteId); }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

private:
    std::string _spriteId;
    FillMethod _fillMethod = FillMethod::None;
    FillOrigin _fillOrigin = FillOrigin::Left;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace engine
