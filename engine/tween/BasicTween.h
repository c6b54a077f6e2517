#pragma once
// What every tween handle offers (Tween and Sequence): queries, chainable options and commands.
// A handle is a cheap, copyable id into its manager; once the tween ends (completed or killed) or
// the manager is gone, the handle is inert: queries answer false or 0 and commands do nothing.
// A tween inside a sequence is driven by it: its options and commands are refused with a warning.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenStore.h"

namespace engine {

template <class Self>
class BasicTween {
public:
    // An inert handle.
    BasicTween() = default;
    BasicTween(std::weak_ptr<detail::TweenStore> store, TweenId id)
        : _store(std::move(store)), _id(id) {}

    // Queries.
    // True from creation until the tween completes or is killed.
    [[nodiscard]] bool IsActive() const {
        return With([&](auto& s) { return s.IsActive(_id); });
    }
    // Active, not paused and not complete.
    [[nodiscard]] bool IsPlaying() const {
        return With([&](auto& s) { return s.IsPlaying(_id); });
    }
    // Seconds of one loop (a sequence: its timeline), without the delay.
    [[nodiscard]] float Duration() const {
        return With([&](auto& s) { return s.Duration(_id); });
    }
    [[nodiscard]] TweenId Id() const { return _id; }

    // Options.
    Self& SetEase(Ease ease) {
        return Edit([&](auto& s) { s.SetEase(_id, ease); });
    }
    // Eases by a curve over [0, its last key's time]; progress is the curve's value.
    Self& SetEase(AnimationCurve curve) {
        return Edit([&](auto& s) { s.SetEase(_id, std::move(curve)); });
    }
    // loops: total plays; -1 (any negative) repeats without end.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Edit([&](auto& s) { s.SetLoops(_id, loops, type); });
    }
    // Seconds before the first play, once (not per loop); start values are read when it ends.
    Self& SetDelay(float seconds) {
        return Edit([&](auto& s) { s.SetDelay(_id, seconds); });
    }
    // The clock it runs on: Unscaled or Real make it independent of the time scale.
    Self& SetUpdate(Clock clock) {
        return Edit([&](auto& s) { s.SetClock(_id, clock); });
    }
    // Killed (OnKill runs, OnComplete does not) once the object is destroyed.
    Self& SetLink(const Object& object) {
        return Edit([&](auto& s) { s.SetLink(_id, object); });
    }
    // The object this tween is about, for TweenManager::KillTweensOf.
    Self& SetTarget(const Object& object) {
        return Edit([&](auto& s) { s.SetTarget(_id, object.InstanceId()); });
    }
    // Runs after every value write.
    Self& OnUpdate(std::function<void()> callback) {
        return SetCallback(TweenCallback::Update, std::move(callback));
    }
    // Runs once, when the last loop ends or Complete() is called.
    Self& OnComplete(std::function<void()> callback) {
        return SetCallback(TweenCallback::Complete, std::move(callback));
    }
    // Runs once, when the tween ends for any reason (after OnComplete when it completed).
    Self& OnKill(std::function<void()> callback) {
        return SetCallback(TweenCallback::Kill, std::move(callback));
    }

    // Commands.
    Self& Pause() {
        return Edit([&](auto& s) { s.SetPaused(_id, true); });
    }
    Self& Play() {
        return Edit([&](auto& s) { s.SetPaused(_id, false); });
    }
    // Ends the tween where it is, or first jumps it to its end (running OnComplete) when asked.
    void Kill(bool complete = false) {
        Edit([&](auto& s) { s.Kill(_id, complete); });
    }
    void Complete() { Kill(true); }
    // Runs once when the tween ends, completed or killed, besides OnKill (for awaiting); returns
    // false, and never runs it, when the tween has already ended.
    bool AddEndListener(std::function<void()> listener) {
        return With([&](auto& s) { return s.AddEndListener(_id, std::move(listener)); });
    }

protected:
    [[nodiscard]] std::shared_ptr<detail::TweenStore> LockStore() const { return _store.lock(); }
    template <class Other>
    [[nodiscard]] static bool SameStore(const BasicTween& a, const BasicTween<Other>& b) {
        return !a._store.owner_before(b._store) && !b._store.owner_before(a._store);
    }

private:
    template <class>
    friend class BasicTween;

    template <class Query>
    auto With(Query query) const {
        using Result = decltype(query(std::declval<detail::TweenStore&>()));
        const auto store = _store.lock();
        return store ? query(*store) : Result{};
    }
    template <class Change>
    Self& Edit(Change change) {
        if (const auto store = _store.lock()) {
            change(*store);
        }
        return static_cast<Self&>(*this);
    }
    Self& SetCallback(TweenCallback which, std::function<void()> callback) {
        return Edit([&](auto& s) { s.SetCallback(_id, which, std::move(callback)); });
    }

    std::weak_ptr<detail::TweenStore> _store;
    TweenId _id;
};

}  // namespace engine
