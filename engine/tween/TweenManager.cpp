/*
 * Forwards each call to the shared TweenStore, which holds the tween state, and pairs each new id
 * with that store in a handle. Target objects are passed on as instance ids, so the store finds
 * tweens by comparing numbers rather than objects.
 */
#include "engine/tween/TweenManager.h"

namespace engine {

TweenManager::TweenManager(const Time& time) : _store(std::make_shared<detail::TweenStore>(time)) {}

Tween TweenManager::Create(std::unique_ptr<TweenDriver> driver, float duration) {
    return Tween(_store, _store->CreateTweener(std::move(driver), duration));
}

Sequence TweenManager::CreateSequence() {
    return Sequence(_store, _store->CreateSequence());
}

void TweenManager::Tick() {
    _store->Tick();
}

std::size_t TweenManager::ActiveCount() const {
    return _store->ActiveCount();
}

bool TweenManager::IsTweening(const Object& target) const {
    return _store->IsTweening(target.InstanceId());
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    return KillTweensOf(target.InstanceId(), complete);
}

int TweenManager::KillTweensOf(std::uint64_t targetInstanceId, bool complete) {
    return _store->KillTweensOf(targetInstanceId, complete);
}

}  // namespace engine
