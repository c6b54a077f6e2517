/*
 * Waits for one RoundReady, then shows the current amount and follows the resource controller's
 * change event. Both paths end in UpdateText, which replaces a counting tween and a colour tween.
 * The colour read in Awake is the resting colour that flashes start from and that StopTweens
 * restores.
 */
#include "game/UI/Element/ViewCurrency.h"

#include "engine/core/GameObject.h"
#include "engine/tween/LoopType.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/Core/Extension/StringExtension.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Utils/GlobalGameEventBus.h"

#include <utility>

namespace Vesk {

void ViewCurrency::SetParts(engine::Ref<engine::Text> viewText, Vesk::TypeResource typeResource) {
    _viewText = std::move(viewText);
    _typeResource = typeResource;
}

void ViewCurrency::Construct(
    std::shared_ptr<Vesk_Brimholds::Skills::ResourceController> resourceController,
    std::shared_ptr<GlobalGameEventBus> eventBus) {
    _resourceController = std::move(resourceController);
    _eventBus = std::move(eventBus);
    if (_eventBus) {
        _eventBus->SubscribeTo(GameEvent::RoundReady, this, &ViewCurrency::Init);
    }
}

void ViewCurrency::UpdateText(std::int32_t count) {
    engine::Text* text = _viewText.Get();
    if (text == nullptr) {
        return;
    }
    // The new count starts from the previous target, not from the number on screen: a count from
    // 100 to 200 interrupted by 300 goes on from 200.
    _tweenText.Kill();
    const engine::Ref<engine::Text> target(text);
    _tweenText = engine::CountTo(text->GetGameObject(), _currentValue, count, _timeSpeedText,
                                 [target](int value) {
                                     // The tween holds a Ref and looks the text up on each step,
                                     // so a text destroyed midway is skipped.
                                     if (engine::Text* live = target.Get()) {
                                         live->SetText(StringExtension::FormatNumber(value));
                                     }
                                 });
    // An unchanged amount, or a fall to 0, keeps the resting colour, so the tween below shows no
    // flash.
    engine::Colour flash = _firstColor;
    if (count > _currentValue) {
        flash = kRiseColour;
    } else if (count < _currentValue && count != 0) {
        flash = kFallColour;
    }
    _currentValue = count;
    _tweenColor.Kill();
    // A killed flash may have stopped halfway; the reset keeps its tint out of the next one. The
    // two yoyo loops go to the flash colour and back.
    text->SetColour(_firstColor);
    _tweenColor =
        engine::ColourTo(*text, flash, _timeSpeedText).SetLoops(2, engine::LoopType::Yoyo);
}

void ViewCurrency::Awake() {
    if (const engine::Text* text = _viewText.Get()) {
        _firstColor = text->GetColour();
    }
}

void ViewCurrency::OnDisable() {
    StopTweens();
}

void ViewCurrency::OnDestroy() {
    StopTweens();
    if (_resourceController) {
        _resourceController->ResChangedEvent().RemoveListener(this, &ViewCurrency::UpdateValue);
    }
    // Init removes its own subscription when it runs, so only a view still waiting for the round
    // has one to remove.
    if (_eventBus && !_initialized) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundReady, this, &ViewCurrency::Init);
    }
}

void ViewCurrency::Init(GameEvent, const std::any&) {
    // Set even without a controller, because the bus subscription is gone either way.
    _initialized = true;
    _eventBus->UnsubscribeFrom(GameEvent::RoundReady, this, &ViewCurrency::Init);
    if (!_resourceController) {
        return;
    }
    _resourceController->ResChangedEvent().AddListener(this, &ViewCurrency::UpdateValue);
    UpdateText(_resourceController->Get(_typeResource));
}

void ViewCurrency::UpdateValue(std::int32_t value, Vesk::TypeResource type) {
    if (type == _typeResource) {
        UpdateText(value);
    }
}

void ViewCurrency::StopTweens() {
    _tweenText.Kill();
    _tweenColor.Kill();
    // Stopping a flash midway would otherwise leave the text tinted.
    if (engine::Text* text = _viewText.Get()) {
        text->SetColour(_firstColor);
    }
}

}  // namespace Vesk
