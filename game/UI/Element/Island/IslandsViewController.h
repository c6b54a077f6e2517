#pragma once
// The lobby's era carousel: a row of one island per era that slides by one step per browse
// press (0.5 s out-back, game time), one slide at a time; the shown island is bright, full size
// (0.25 s out-back) and bobbing, the others faded at 0.9. Islands past the player's era are
// locked. Init starts at the player's era; browsing changes only what is shown, and never leaves
// the islands, even when the browse buttons are unlocked beyond the ends. IslandChanged reports
// the island shown after each slide.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class RectTransform;
}  // namespace engine
namespace Vesk::Brimholds::Data {
class PlayerSave;
}

namespace Vesk {

class Island;

class IslandsViewController final : public engine::Component {
public:
    struct Parts {
        std::vector<engine::Ref<Island>> islands;
        // The row the islands sit in.
        engine::Ref<engine::RectTransform> container;
        engine::Ref<engine::Button> prevIslandButton;
        engine::Ref<engine::Button> nextIslandButton;
        float animateSwitchDuration = 0.5f;
        float animateShowDuration = 0.25f;
        engine::Vec2 defaultPosition{-265.0f, 0.0f};
        engine::Vec2 step{-515.0f, 0.0f};
        engine::Vec3 backSize{0.9f, 0.9f, 0.9f};
    };

    IslandsViewController() = default;
    IslandsViewController(const IslandsViewController&) = delete;

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Cunstruct(std::shared_ptr<const Brimholds::Data::PlayerSave> playerSave) {
        _playerSave = std::move(playerSave);
    }

    // Queries.
    [[nodiscard]] int CurrentIsland() const { return _currentIsland; }
    [[nodiscard]] bool IsSliding() const { return _tween.IsActive(); }
    [[nodiscard]] engine::Event<int>& IslandChanged() { return _islandChanged; }

    // Commands.
    void Init();
    void UpdateInfo(int currentEra);
    void ChangeLockSwitchIslandButtons(bool isUnlock) const;
    void OnPrevButtonClicked();
    void OnNextButtonClicked();
    void SwitchIsland(engine::Vec2 step);

protected:
    // Binds the browse buttons.
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] int IslandCount() const { return static_cast<int>(_parts.islands.size()); }
    // The shown island stops bobbing and the next one (by delta) slides in.
    void Browse(int delta);

    Parts _parts;
    std::shared_ptr<const Brimholds::Data::PlayerSave> _playerSave;
    engine::Tween _tween;
    int _currentIsland = 0;
    engine::Event<int> _islandChanged;
};

}  // namespace Vesk
