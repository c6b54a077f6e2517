#pragma once
// One entry shown on a draw reel: an icon on a UI rectangle that the reel moves and scales, and
// the unit type it shows.

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Unit/UnitConfig.h"

#include <memory>

namespace Vesk::DrawMechanic {

class Slot final : public engine::Component {
public:
protected:
    void OnCloned(const engine::CloneMap& map) override;

public:
    // Both are needed; the icon may sit on a child of the rectangle.
    void SetParts(engine::Ref<engine::Image> imageIcon,
                  engine::Ref<engine::RectTransform> rectTransform);

    [[nodiscard]] const std::shared_ptr<UnitConfig>& Config() const { return _config; }
    [[nodiscard]] engine::Vec2 Position() const { return _rectTransform->AnchoredPosition(); }
    [[nodiscard]] engine::Vec3 Scale() const;
    // The icon's alpha: 1 shown in full, lower dimmed.
    [[nodiscard]] float Alpha() const { return _imageIcon->Alpha(); }

    // Also shows the config's reel icon.
    void SetConfig(std::shared_ptr<UnitConfig> config);
    void SetPosition(engine::Vec2 position) { _rectTransform->SetAnchoredPosition(position); }
    void SetScale(engine::Vec3 scale);
    void SetAlpha(float alpha) { _imageIcon->SetAlpha(alpha); }

private:
    engine::Ref<engine::Image> _imageIcon;
    engine::Ref<engine::RectTransform> _rectTransform;
    std::shared_ptr<UnitConfig> _config;
};

}  // namespace Vesk::DrawMechanic
