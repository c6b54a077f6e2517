#pragma once
// A card of the unit-pick panel: a tap selects or deselects it (a punch and the selection marks
// on selecting) and raises OnClickCard. The selection outlives hiding the panel.

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/UI/Panels/UnitCard.h"

#include <vector>

namespace engine {
class Button;
}

namespace Vesk::Brimholds::UI {

class UnitCardPick final : public UnitCard {
public:
    UnitCardPick() = default;

    // Scene data: the objects that mark the card selected.
    void SetSpritesSelect(std::vector<engine::Ref<engine::GameObject>> marks) {
        _spritesSelect = std::move(marks);
    }

    [[nodiscard]] bool IsSelect() const { return _isSelect; }
    [[nodiscard]] engine::Event<>& OnClickCard() { return _onClickCard; }

    void UpdateCard() override;
    void OnClick();

protected:
    // Takes its own button and binds it.
    void Awake() override;
    void OnDestroy() override;

private:
    void SetMarksShown(bool shown) const;

    std::vector<engine::Ref<engine::GameObject>> _spritesSelect;
    engine::Ref<engine::Button> _button;
    bool _isSelect = false;
    engine::Event<> _onClickCard;
};

}  // namespace Vesk::Brimholds::UI
