#pragma once
// Owns every tween of a runtime and advances them once per frame, after the task phase.
// A tween created during frame N first advances in frame N + 1 with that frame's delta, so a
// tween of d seconds started in an Update reaches its end value exactly d seconds later.
// Values depend only on the tweens' clocks, never on the wall clock. Main thread only.

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenStore.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/ValueDriver.h"

namespace engine {

// The value type a getter reads.
template <class Getter>
using TweenValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

class TweenManager {
public:
    explicit TweenManager(const Time& time);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Creation. Tweens play at once unless paused; the default ease is OutQuad.
    // Eases the value read by getter (when the tween first plays) to endValue, writing it through
    // setter: float, int (rounded), Vec2, Vec3, Colour, Quat. An anchored position or a size is a
    // Vec2 getter and setter; a value with no owner is a getter returning a fixed start.
    template <class Getter, class Setter>
    requires Tweenable<TweenValueOf<Getter>> && std::invocable<Setter&, TweenValueOf<Getter>> Tween
    To(Getter getter, Setter setter, std::type_identity_t<TweenValueOf<Getter>> endValue,
       float duration);
    // A tween of any driver (custom motions such as jumps and punches).
    Tween Create(std::unique_ptr<TweenDriver> driver, float duration);
    [[nodiscard]] Sequence CreateSequence();

    // Lifecycle: called once per frame by the runtime.
    void Tick();

    // Queries.
    // Top-level tweens (and sequences) not yet ended.
    [[nodiscard]] std::size_t ActiveCount() const;
    [[nodiscard]] bool IsTweening(const Object& target) const;

    // Commands.
    // Kills every tween targeting the object (see SetTarget; the transform helpers target the
    // transform's object), and every sequence holding one; returns how many top-level tweens.
    int KillTweensOf(const Object& target, bool complete = false);
    int KillTweensOf(std::uint64_t targetInstanceId, bool complete = false);

private:
    std::shared_ptr<detail::TweenStore> _store;
};

template <class Getter, class Setter>
requires Tweenable<TweenValueOf<Getter>> && std::invocable<Setter&, TweenValueOf<Getter>> Tween
TweenManager::To(Getter getter, Setter setter, std::type_identity_t<TweenValueOf<Getter>> endValue,
                 float duration) {
    using Value = TweenValueOf<Getter>;
    return Create(std::make_unique<ValueDriver<Value, Getter, Setter>>(
                      std::move(getter), std::move(setter), std::move(endValue)),
                  duration);
}

}  // namespace engine
