/*
 * Turns clicks of the button on the same object into an interface sound. Awake finds the button
 * and starts listening, OnClick picks the clip for the current kind and hands it to the sound
 * manager, and OnDestroy stops listening. The services from Construct are needed only when a click
 * comes.
 */
#include "game/SoundManager/ButtonClickSound.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Utility/ArgumentNullError.h"

namespace Vesk {

void ButtonClickSound::Construct(std::shared_ptr<const SoundsConfig> sounds,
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

void ButtonClickSound::Awake() {
    _button = GetComponent<engine::Button>();
    if (!_button) {
        engine::Log::Error("ButtonClickSound on '{}' has no Button to listen to", Name());
        return;
    }
    _button->OnClick().AddListener(this, &ButtonClickSound::OnClick);
}

void ButtonClickSound::OnDestroy() {
    // Awake may have found no button, in which case no listener was added.
    if (_button) {
        _button->OnClick().RemoveListener(this, &ButtonClickSound::OnClick);
    }
}

void ButtonClickSound::OnClick() {
    // A click before Construct, or after the manager is gone, is silently ignored.
    if (!_sounds || !_soundManager) {
        return;
    }
    const std::string* clip = nullptr;
    // The kind is read at each click, so SetTypeClickSound takes effect from the next one. A kind
    // without a case here leaves clip null and plays nothing.
    switch (_typeClickSound) {
        case TypeClickSound::Default:
            clip = &_sounds->ButtonClick();
            break;
        case TypeClickSound::Arrow:
            clip = &_sounds->ArrowClick();
            break;
        case TypeClickSound::OpenScreen:
            clip = &_sounds->OpenScreen();
            break;
        case TypeClickSound::OpenWindow:
            clip = &_sounds->OpenWindow();
            break;
    }
    if (clip != nullptr) {
        _soundManager->PlaySound(*clip, false, 1.0f);
    }
}

}  // namespace Vesk
