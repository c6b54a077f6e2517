#pragma once
// One era's island in the lobby's carousel: its picture (the locked picture with the lock symbol
// over it while the era is ahead), faded when it is not the shown island, and, while animated,
// bobbing up and down about its resting height (game time).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Vesk {

class Island final : public engine::Component {
public:
    struct Parts {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Image> lockImage;
        std::string activateSprite;
        std::string deactivateSprite;
        engine::Colour fadeColor{0.6f, 0.6f, 0.6f, 1.0f};
        float speedFly = 0.2f;
        float amplitude = 20.0f;
        // Taken off the resting height while bobbing.
        float offsetForContainer = 257.5f;
    };

    Island() = default;
    Island(const Island&) = delete;

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }

    [[nodiscard]] bool IsAnimate() const { return _isAnimate; }

    void Lock() const;
    void Unlock() const;
    void Fade() const;
    void Unfade() const;
    void ChangeAnimateActiveState(bool isAnimate) { _isAnimate = isAnimate; }

protected:
    // Takes the rect and its resting place.
    void Awake() override;
    void Update() override;

private:
    Parts _parts;
    engine::Vec2 _defaultPosition{};
    engine::Ref<engine::RectTransform> _rectTransform;
    bool _isAnimate = false;
};

}  // namespace Vesk
