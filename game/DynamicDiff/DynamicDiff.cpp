/*
 * Turns round results into one saved integer step: Inject loads it and subscribes, each round end
 * moves it and writes it back, and Modifier converts it on request.
 */
#include "game/DynamicDiff/DynamicDiff.h"

#include "game/GameSettings.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <algorithm>
#include <utility>

namespace Vesk {

void DynamicDiff::Inject(std::shared_ptr<GameSettings> settings,
                         std::shared_ptr<GlobalGameEventBus> eventBus) {
    if (_eventBus) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundEnded, this, &DynamicDiff::ReceiveRoundEnded);
    }
    _gameSettings = std::move(settings);
    _eventBus = std::move(eventBus);
    const std::optional<SettingValue> stored =
        _gameSettings->TryGetParam(GameSettings::kDifficultyModifier);
    const std::int32_t* step = stored ? std::get_if<std::int32_t>(&*stored) : nullptr;
    // A missing setting, or one of another type, starts at 0.
    _counterStep = step != nullptr ? std::clamp(*step, kMinStep, kMaxStep) : 0;
    _eventBus->SubscribeTo(GameEvent::RoundEnded, this, &DynamicDiff::ReceiveRoundEnded);
}

float DynamicDiff::Modifier() const {
    return 1.0f + kStepModifier * static_cast<float>(_counterStep);
}

void DynamicDiff::ReceiveRoundEnded(GameEvent, const std::any& isWin) {
    // The payload must hold exactly a bool, or std::any_cast throws and the step stays as it was.
    if (std::any_cast<bool>(isWin)) {
        _counterStep = std::min(_counterStep + 1, kMaxStep);
    } else if (_counterStep > 0) {
        // From step 3 one loss gives 0 (modifier 1.15 to 1.0), and the next gives -1 (0.95).
        _counterStep = 0;
    } else {
        _counterStep = std::max(_counterStep - 1, kMinStep);
    }
    _gameSettings->SetParam(GameSettings::kDifficultyModifier, _counterStep);
}

void DynamicDiff::OnDestroy() {
    Singleton<DynamicDiff>::OnDestroy();
    if (_eventBus) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundEnded, this, &DynamicDiff::ReceiveRoundEnded);
    }
}

}  // namespace Vesk
