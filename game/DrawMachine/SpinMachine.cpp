/*
 * Runs one draw from button press to payout, driven by events. Draw charges the price and starts
 * the reels, each reel reports to ProcessingResult, and the last report groups equal entries and
 * hands them to ActionResult, which applies them one after another. _isSpinning stays set for that
 * span and keeps OnUpdateGoldValue from switching the button back on when gold changes. Init must
 * come before the first enable, since it supplies the parts and listeners used here.
 */
#include "game/DrawMachine/SpinMachine.h"

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/HapticManager/HapticManager.h"
#include "game/Utility/ArgumentNullError.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Vesk::DrawMechanic {

namespace {

constexpr std::string_view kGold = UnitConfig::kGoldName;
constexpr std::string_view kEmpty = UnitConfig::kEmptyName;
// Index 0 prices the first draw after enabling, index 1 the draws after it.
constexpr int kFirstDrawPriceIndex = 0;
constexpr int kLaterDrawPriceIndex = 1;
constexpr engine::Vec3 kGoldPunch{1.1f, 1.1f, 1.1f};
constexpr float kGoldPunchDuration = 0.3f;
constexpr int kGoldPunchVibrato = 1;

}  // namespace

void SpinMachine::Init(Parts parts, Dependencies dependencies) {
    if (!parts.buttonDraw) {
        throw Utility::ArgumentNullError("buttonDraw");
    }
    if (!parts.buttonDrawPrice) {
        throw Utility::ArgumentNullError("buttonDrawPrice");
    }
    if (!parts.counterCurrentGold) {
        throw Utility::ArgumentNullError("counterCurrentGold");
    }
    if (parts.cells.empty() ||
        std::ranges::any_of(parts.cells, [](const engine::Ref<Cell>& cell) { return !cell; })) {
        throw std::invalid_argument(fmt::format("draw machine '{}': a reel is missing", Name()));
    }
    if (!dependencies.unitsManager) {
        throw Utility::ArgumentNullError("unitsManager");
    }
    if (!dependencies.addGold || !dependencies.onUpdateGoldValue) {
        throw Utility::ArgumentNullError("roundManager");
    }
    if (!dependencies.battleExpLevels) {
        throw Utility::ArgumentNullError("balance");
    }
    if (!dependencies.spawnUnit) {
        throw Utility::ArgumentNullError("player");
    }
    // Runs while the members still hold the old parts, so a repeated Init takes its listeners off
    // the right objects. The checks come first: if one throws, the earlier bindings stay in force.
    Unbind();
    _parts = std::move(parts);
    _dependencies = std::move(dependencies);
    _parts.buttonDraw->OnClick().AddListener(this, &SpinMachine::Draw);
    for (const engine::Ref<Cell>& cell : _parts.cells) {
        cell->OnResult().AddListener(this, &SpinMachine::ProcessingResult);
    }
    _dependencies.onUpdateGoldValue->AddListener(this, &SpinMachine::OnUpdateGoldValue);
}

void SpinMachine::OnEnable() {
    if (!IsReady()) {
        engine::Log::Error("SpinMachine '{}' was enabled before Init", Name());
        return;
    }
    for (const engine::Ref<Cell>& cell : _parts.cells) {
        cell->Setup(_dependencies.unitsManager->SelectedUnits());
    }
    _countResult.clear();
    _isSpinning = false;
    _parts.counterCurrentGold->SetText("0");
    // The battle's starting gold comes through the round, so the label follows it.
    if (const std::int32_t startGold = _dependencies.battleExpLevels->StartGold(); startGold > 0) {
        _dependencies.addGold(startGold);
    }
    // Comes after the starting gold is paid in: with _isSpinning false, that gold event sets the
    // button by the later-draw price and could leave it off for the first draw.
    _parts.buttonDraw->SetInteractable(true);
    _currentPrice = _dependencies.battleExpLevels->GetDrawPriceByValue(kFirstDrawPriceIndex);
    ShowPrice();
}

void SpinMachine::OnDisable() {
    for (const engine::Ref<Cell>& cell : _parts.cells) {
        if (cell) {
            cell->Stop();
            cell->TurnLight(false, {});
        }
    }
}

void SpinMachine::OnDestroy() {
    if (_parts.counterCurrentGold) {
        GetRuntime().Tweens().KillTweensOf(_parts.counterCurrentGold->GetGameObject());
    }
    Unbind();
}

void SpinMachine::Draw() {
    if (HapticManager* haptics = HapticManager::Instance(GetRuntime())) {
        haptics->PlayLightHaptic(engine::HapticPreset::LightImpact);
    }
    _countResult.clear();
    // Must be set before addGold below, whose gold event would otherwise re-enable the button in
    // mid-spin if enough gold remained.
    _isSpinning = true;
    _parts.buttonDraw->SetInteractable(false);
    // Taken whatever the gold: it may go negative.
    _dependencies.addGold(-_currentPrice);
    _currentPrice = _dependencies.battleExpLevels->GetDrawPriceByValue(kLaterDrawPriceIndex);
    ShowPrice();
    for (std::size_t i = 0; i < _parts.cells.size(); ++i) {
        _parts.cells[i]->Spin(_parts.delayBetweenCells * static_cast<float>(i));
        _parts.cells[i]->TurnLight(false, {});
    }
}

void SpinMachine::ProcessingResult(Cell& obj) {
    _countResult.emplace_back(&obj);
    // Only the last report goes on: with three reels the first two calls return here. The list
    // stays filled until the next Draw or enable.
    if (_countResult.size() != _parts.cells.size()) {
        return;
    }
    ResultMap result;
    for (const engine::Ref<Cell>& cell : _countResult) {
        const std::shared_ptr<UnitConfig>& config = cell->CurrentSlot()->Config();
        // A linear search keeps the groups in order of first report: Gold, Empty, Gold gives Gold
        // with count 2, then Empty with count 1.
        const auto group = std::ranges::find_if(
            result, [&](const auto& entry) { return entry.first == config->Name(); });
        if (group == result.end()) {
            result.emplace_back(config->Name(), Data{{cell}, config, 1});
        } else {
            group->second.Cells.push_back(cell);
            ++group->second.Count;
        }
    }
    ActionResult(std::move(result)).Forget();
}

engine::Task<> SpinMachine::ActionResult(ResultMap result) {
    const engine::CancellationToken token = LifetimeToken();
    std::exception_ptr failure;
    try {
        for (const auto& [name, group] : result) {
            co_await ApplyGroup(name, group, token);
        }
    } catch (const engine::OperationCanceled&) {
        // Cancellation skips the wrap-up below, so no gold call or button change follows it.
        throw;
    } catch (...) {
        // Held until the wrap-up is done, since otherwise a failed group would leave _isSpinning
        // set and the button off. Groups after the failed one are not applied.
        failure = std::current_exception();
    }
    _isSpinning = false;
    // Adding 0 keeps the total but brings on the gold event, which sets the button by the current
    // gold because _isSpinning is already false.
    _dependencies.addGold(0);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void SpinMachine::OnUpdateGoldValue(std::int32_t obj) {
    engine::Text& label = *_parts.counterCurrentGold;
    label.SetText(fmt::format("{}", obj));
    engine::GameObject& labelObject = label.GetGameObject();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    tweens.KillTweensOf(labelObject);
    // A punch killed midway can leave the label off its normal size; back at 1, the next punch
    // starts from the same base however quickly changes follow.
    labelObject.GetTransform().SetLocalScale(engine::Vec3::One());
    engine::PunchScale(labelObject.GetTransform(), kGoldPunch, kGoldPunchDuration,
                       kGoldPunchVibrato)
        .SetLink(GetGameObject());
    if (!_isSpinning) {
        _parts.buttonDraw->SetInteractable(
            obj >= _dependencies.battleExpLevels->GetDrawPriceByValue(kLaterDrawPriceIndex));
    }
}

engine::Task<> SpinMachine::ApplyGroup(const std::string& name, const Data& group,
                                       engine::CancellationToken token) {
    engine::Scheduler& tasks = GetRuntime().Tasks();
    // A single result has no effect and returns without a wait, so it does not hold up the next
    // group.
    if (group.Count == 1) {
        co_return;
    }
    if (name == kEmpty) {
        co_await engine::Delay(tasks, kAfterEffectWait, engine::Clock::Scaled, token);
        co_return;
    }
    TurnLights(group);
    co_await engine::Delay(tasks, kLightWait, engine::Clock::Scaled, token);
    if (name == kGold) {
        // Three Gold reels pay 15 × 3 = 45. The draw is still running, so the label follows but
        // the button stays off.
        _dependencies.addGold(kGoldPerCell * group.Count);
    } else {
        _dependencies.spawnUnit(*group.Config, kUnitsPerCell * group.Count);
    }
    co_await engine::Delay(tasks, kAfterEffectWait, engine::Clock::Scaled, token);
}

void SpinMachine::TurnLights(const Data& group) {
    for (const engine::Ref<Cell>& cell : group.Cells) {
        cell->TurnLight(true, group.Config->Color());
    }
}

void SpinMachine::ShowPrice() {
    _parts.buttonDrawPrice->SetText(fmt::format("{}", _currentPrice));
}

// The null checks let this run before the first Init has stored anything. The gold event is held
// as a raw pointer, so it must outlive the binding; a listener added in Init needs its removal
// here.
void SpinMachine::Unbind() {
    if (_parts.buttonDraw) {
        _parts.buttonDraw->OnClick().RemoveListener(this, &SpinMachine::Draw);
    }
    for (const engine::Ref<Cell>& cell : _parts.cells) {
        if (cell) {
            cell->OnResult().RemoveListener(this, &SpinMachine::ProcessingResult);
        }
    }
    if (_dependencies.onUpdateGoldValue) {
        _dependencies.onUpdateGoldValue->RemoveListener(this, &SpinMachine::OnUpdateGoldValue);
    }
}

}  // namespace Vesk::DrawMechanic
