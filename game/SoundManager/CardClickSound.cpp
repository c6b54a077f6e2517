/*
 * Plays one fixed card sound for a button that is assigned from outside rather than looked up.
 * Awake listens to whatever _button holds at that moment, so it must be set by then, and OnDestroy
 * removes the listener from the same button.
 */
#include "game/SoundManager/CardClickSound.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Utility/ArgumentNullError.h"

namespace Vesk {

void CardClickSound::Construct(std::shared_ptr<const SoundsConfig> sounds,
                               SoundManager* soundManager) {
    if (!sounds) {
        throw Utility::ArgumentNullError("sounds");
    }
    if (soundManager == nullptr) {
        throw Utility::ArgumentNullError("soundManager");
    }
    _sounds = std::move(sounds);
    _soundManager = soundManager;
}

void CardClickSound::Awake() {
    if (!_button) {
        engine::Log::Error("CardClickSound on '{}' has no button set", Name());
        return;
    }
    _button->OnClick().AddListener(this, &CardClickSound::OnClick);
}

void CardClickSound::OnDestroy() {
    if (_button) {
        _button->OnClick().RemoveListener(this, &CardClickSound::OnClick);
    }
}

// Exchanges the button reference through the clone map, so that a copied card refers to its own
// button and not to the one on the card it was copied from.
void CardClickSound::OnCloned(const engine::CloneMap& map) {
    _button = map.Remap(_button);
}

void CardClickSound::OnClick() {
    // Clicks that come without both services are ignored.
    if (_sounds && _soundManager) {
        _soundManager->PlaySound(_sounds->CardClick(), false, 1.0f);
    }
}

}  // namespace Vesk
