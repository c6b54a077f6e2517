/*
 * Keeps a list of playing sources: AddAudioSources fills it, SetMute walks it and Update prunes
 * it.
 */
#include "game/SoundManager/SoundManagerComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Vesk {

void SoundManagerComponent::AddAudioSources(engine::AudioSource& source) {
    _activeAudioSources.emplace_back(&source);
    source.GetGameObject().SetParent(&GetGameObject());
}

void SoundManagerComponent::SetMute(bool mute) {
    _mute = mute;
    for (const engine::Ref<engine::AudioSource>& source : _activeAudioSources) {
        // A listed source can be destroyed between two updates, so each reference is tested before
        // it is used.
        if (source) {
            source->SetMute(mute);
        }
    }
}

void SoundManagerComponent::Update() {
    std::erase_if(_activeAudioSources, [](const engine::Ref<engine::AudioSource>& source) {
        return !source || !source->IsPlaying();
    });
}

}  // namespace Vesk
