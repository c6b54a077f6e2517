#pragma once
// The card that announces a newly unlocked unit type after the chest: it scales in showing the
// unit's pick picture and wobbles (game time) until the player taps it; then it scales out and
// calls back once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Vesk::Brimholds::UI {

class UnlockUnitCard final : public engine::Component {
public:
    UnlockUnitCard() = default;
    UnlockUnitCard(const UnlockUnitCard&) = delete;

    // Scene data: the picture and the tap.
    void SetParts(engine::Ref<engine::Image> picture, engine::Ref<engine::Button> button);

    [[nodiscard]] bool IsActive() const { return _isActive; }

    void Show(const std::string& sprite, std::function<void()> callback);
    // Scales out, then calls back; nothing when the card is not up.
    void Hide();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Button> _button;
    float _durationScale = 1.0f;
    float _speedRotateAxisX = 1.0f;
    float _speedRotateAxisY = 1.0f;
    float _ratioRotateAxisX = 15.0f;
    float _ratioRotateAxisY = 15.0f;
    std::function<void()> _callback;
    engine::Tween _tween;
    bool _isActive = false;
    bool _hiding = false;
};

}  // namespace Vesk::Brimholds::UI
