/*
 * Draws a unit's upgrade card and raises its level, either for gold or for a watched
 * advertisement. Both routes check the last level and meet in GainLevel, which changes the config,
 * the save and the card before telling listeners. UpdateCard draws the stats, while CheckPurchase
 * separately sets the price and buttons, so a change of gold or level needs a CheckPurchase call
 * to show there.
 */
#include "game/UI/Panels/UnitCardUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AdsController.h"
#include "game/Data/PlayerSave.h"
#include "game/HapticManager/HapticManager.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/Unit/UnitConfig.h"

#include <fmt/format.h>

namespace Vesk::Brimholds::UI {

namespace {

constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 3;

void SetButton(const engine::Ref<engine::Button>& button, bool shown, bool interactable) {
    if (engine::Button* live = button.Get()) {
        live->GetGameObject().SetActive(shown);
        live->SetInteractable(interactable);
    }
}

}  // namespace

void UnitCardUpgrade::Construct(
    std::shared_ptr<Vesk_Brimholds::Skills::IResourceController> resourceController,
    std::shared_ptr<Data::PlayerSave> playerSave) {
    _resourceController = std::move(resourceController);
    _playerSave = std::move(playerSave);
}

void UnitCardUpgrade::UpdateCard() {
    SetStars();
    const std::shared_ptr<UnitConfig>& unit = Unit();
    if (!unit) {
        return;
    }
    if (engine::Text* level = _parts.levelText.Get()) {
        // Levels count from 0 in the config, so level 0 reads as 1.
        level->SetText(fmt::format("<size=22>LVL</size>\n{}", unit->Level() + 1));
    }
    if (engine::Image* image = ImageUnit()) {
        image->SetSpriteId(unit->IconUpgrade());
    }
    if (engine::Image* panel = _parts.panelUpgrade.Get()) {
        panel->SetSpriteId(unit->PanelUpgrade());
    }
    const Data::UnitStats& stats = unit->GetStats();
    if (engine::Text* health = _parts.healthText.Get()) {
        health->SetText(fmt::format("{} HP", stats.Health));
    }
    // An attack speed of 1.5 with damage 20 shows as "30.00 PW".
    if (engine::Text* attack = _parts.attackText.Get()) {
        attack->SetText(fmt::format("{:.2f} PW", stats.AttackSpeed * stats.Damage));
    }
}

void UnitCardUpgrade::CheckPurchase() const {
    const std::shared_ptr<UnitConfig>& unit = Unit();
    if (!unit) {
        return;
    }
    // With no next level to sell, both buttons go and the price text is left as it was.
    if (AtLastLevel()) {
        SetButton(_parts.buttonUpgrade, false, false);
        SetButton(_parts.buttonRewardUpgrade, false, false);
        return;
    }
    // The price is read from the stats of the current level, the same value ClickUpgradeUnit
    // charges.
    const std::int32_t price = unit->GetStats().Price;
    // Without a resource controller the gold counts as 0, so any positive price is out of reach.
    const std::int32_t gold =
        _resourceController ? _resourceController->Get(TypeResource::Gold) : 0;
    engine::Text* priceText = _parts.priceText.Get();
    if (priceText != nullptr) {
        priceText->SetText(fmt::format("{}", price));
    }
    // Gold equal to the price is enough: 100 gold buys a price of 100.
    if (gold < price) {
        if (priceText != nullptr) {
            priceText->SetColour(_colorRed);
        }
        const AdsController* ads = AdsController::Instance(GetRuntime());
        if (ads != nullptr && ads->IsRewardReady()) {
            SetButton(_parts.buttonRewardUpgrade, true, true);
            SetButton(_parts.buttonUpgrade, false, false);
        } else {
            // With no advertisement ready the gold button still shows, but takes no taps.
            SetButton(_parts.buttonUpgrade, true, false);
            SetButton(_parts.buttonRewardUpgrade, false, false);
        }
        return;
    }
    SetButton(_parts.buttonUpgrade, true, true);
    SetButton(_parts.buttonRewardUpgrade, false, false);
    if (priceText != nullptr) {
        priceText->SetColour(_colorWhite);
    }
}

void UnitCardUpgrade::ClickUpgradeUnit() {
    const std::shared_ptr<UnitConfig>& unit = Unit();
    if (!unit || AtLastLevel() || !_resourceController) {
        return;
    }
    const std::int32_t price = unit->GetStats().Price;
    // The wallet is asked again at the press, because gold may have changed since the buttons were
    // last set.
    if (!_resourceController->Have(TypeResource::Gold, price)) {
        CheckPurchase();
        return;
    }
    // Payment comes before GainLevel, and the price was read earlier still, since the stats move
    // on with the level.
    _resourceController->Add(TypeResource::Gold, -price);
    GainLevel();
}

void UnitCardUpgrade::GetRewardUpgradeUnit() {
    // Taps are turned off before the request, so a second press cannot ask for another
    // advertisement. A later CheckPurchase can turn them on again.
    if (engine::Button* reward = _parts.buttonRewardUpgrade.Get()) {
        reward->SetInteractable(false);
    }
    if (AdsController* ads = AdsController::Instance(GetRuntime())) {
        // The callback holds a Ref and looks the card up when the reward arrives, as the card may
        // be destroyed while the advertisement runs.
        ads->ShowReward(_placementRewardUpgrade,
                        [self = engine::Ref<UnitCardUpgrade>(this)](const std::string& placement) {
                            if (UnitCardUpgrade* live = self.Get()) {
                                live->OnReward(placement);
                            }
                        });
    }
}

void UnitCardUpgrade::OnReward(const std::string& placement) {
    // The unit and level are checked again here, since either may have changed since the request.
    if (placement != _placementRewardUpgrade || !Unit() || AtLastLevel()) {
        return;
    }
    GainLevel();
}

void UnitCardUpgrade::Awake() {
    UnitCard::Awake();
    if (engine::Button* buy = _parts.buttonUpgrade.Get()) {
        buy->OnClick().AddListener(this, &UnitCardUpgrade::ClickUpgradeUnit);
    }
    if (engine::Button* reward = _parts.buttonRewardUpgrade.Get()) {
        reward->OnClick().AddListener(this, &UnitCardUpgrade::GetRewardUpgradeUnit);
    }
}

void UnitCardUpgrade::OnDestroy() {
    if (engine::Button* buy = _parts.buttonUpgrade.Get()) {
        buy->OnClick().RemoveListener(this, &UnitCardUpgrade::ClickUpgradeUnit);
    }
    if (engine::Button* reward = _parts.buttonRewardUpgrade.Get()) {
        reward->OnClick().RemoveListener(this, &UnitCardUpgrade::GetRewardUpgradeUnit);
    }
    GetRuntime().Tweens().KillTweensOf(GetGameObject());
}

// The level is an index into the stat rows: with 5 rows, level 4 is the last, as 4 + 1 >= 5.
// Without a unit this is false, so callers test for the unit themselves.
bool UnitCardUpgrade::AtLastLevel() const {
    const std::shared_ptr<UnitConfig>& unit = Unit();
    return unit && unit->Level() + 1 >= unit->Stats().Count();
}

// Callers must make sure there is a unit below its last level, as neither is checked here.
void UnitCardUpgrade::GainLevel() {
    if (HapticManager* haptics = HapticManager::Instance(GetRuntime())) {
        haptics->PlayLightHaptic(engine::HapticPreset::LightImpact);
    }
    engine::Transform& transform = GetTransform();
    // Upgrades can follow each other faster than the punch ends, so the old one is stopped and the
    // scale reset to keep the card from drifting in size.
    GetRuntime().Tweens().KillTweensOf(GetGameObject());
    transform.SetLocalScale(engine::Vec3::One());
    (void)engine::PunchScale(transform, engine::Vec3::One() * kPunch, kPunchSeconds, kPunchVibrato,
                             1.0f);
    const std::shared_ptr<UnitConfig>& unit = Unit();
    unit->SetLevel(unit->Level() + 1);
    // The save is told the unit's ID and adds the level to its own record, apart from the config
    // raised above.
    if (_playerSave) {
        _playerSave->AddUnitLevel(unit->ID());
    }
    UpdateCard();
    // Raised last, so listeners find the level, the save and the card already up to date.
    _onBuyUpgrade.Invoke();
}

}  // namespace Vesk::Brimholds::UI
