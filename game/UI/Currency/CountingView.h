#pragma once
// A counter view that shows a number beside its icon and scales in and out: the common part of
// the wallet counter (CurrencyView) and the plain counter (ExpView), which differ in where the
// number comes from and whether the view shows at the player's level.

#include "engine/core/Ref.h"
#include "game/UI/Currency/CurrencyViewBase.h"

#include <cstdint>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vesk {

class CountingView : public CurrencyViewBase {
public:
    static constexpr float kDefaultDuration = 0.25f;

    // Scene data.
    void SetParts(engine::Ref<engine::Image> presentIcon, engine::Ref<engine::Text> expCountText,
                  float duration = kDefaultDuration);

    [[nodiscard]] engine::RectTransform* IconTransform() const override;
    // The number shown.
    [[nodiscard]] std::int32_t Count() const { return _expCount; }

    // Scale 0, then up to 1 over the duration (out-back, unaffected by the time scale) unless
    // the view does not show at the player's level.
    void OnShow() override;
    // Scale 1, down to 0 over the duration (in-back, game time), then the object off.
    void Hide() override;

protected:
    [[nodiscard]] virtual bool ShowsAtCurrentLevel() const { return true; }
    void SetCount(std::int32_t count);

private:
    engine::Ref<engine::Image> _presentIcon;
    engine::Ref<engine::Text> _expCountText;
    float _duration = kDefaultDuration;
    std::int32_t _expCount = 0;
};

}  // namespace Vesk
