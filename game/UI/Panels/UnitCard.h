#pragma once
// A unit type's card: its picture, name and stars (one more star every three upgrade levels).
// Setting the unit writes its name and lets the card kind draw the rest.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Vesk {
class UnitConfig;
}

namespace Vesk::Brimholds::UI {

class StarContainer;

class UnitCard : public engine::Component {
public:
    struct CardParts {
        engine::Ref<StarContainer> starContainer;
        engine::Ref<engine::Image> imageUnit;
        engine::Ref<engine::Text> nameUnit;
    };

    UnitCard(const UnitCard&) = delete;

    // Scene data.
    void SetCardParts(CardParts parts) { _card = std::move(parts); }

    [[nodiscard]] const std::shared_ptr<UnitConfig>& Unit() const { return _unitConfig; }
    void SetUnit(std::shared_ptr<UnitConfig> unit);

    // Draws the unit; the base draws nothing.
    virtual void UpdateCard() {}

protected:
    UnitCard() = default;

    // Takes the card's rect.
    void Awake() override;

    // Stars for the unit's level: levels 0-2 one, 3-5 two, and so on.
    void SetStars() const;
    [[nodiscard]] engine::Image* ImageUnit() const { return _card.imageUnit.Get(); }
    [[nodiscard]] engine::RectTransform* Rect() const { return _rectTransform.Get(); }

private:
    CardParts _card;
    engine::Ref<engine::RectTransform> _rectTransform;
    std::shared_ptr<UnitConfig> _unitConfig;
};

}  // namespace Vesk::Brimholds::UI
