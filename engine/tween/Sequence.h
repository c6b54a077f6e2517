#pragma once
// A handle to a sequence: a tween whose timeline holds other tweens, intervals and callbacks.
// Build it before it first plays (the frame after its creation); nested tweens then belong to
// it. Its timeline has no easing unless given one; its options, loops and links work as for any
// tween, and it converts to a Tween handle for nesting in another sequence or for storing.

#include <functional>

#include "engine/core/Log.h"
#include "engine/tween/BasicTween.h"
#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public BasicTween<Sequence> {
public:
    using BasicTween<Sequence>::BasicTween;

    operator Tween() const { return Tween(LockStore(), Id()); }

    // After everything added so far.
    Sequence& Append(const Tween& tween) {
        return Build(tween, [&](auto& s) { s.Append(Id(), tween.Id()); });
    }
    // At the same time as the last tween, callback or interval added.
    Sequence& Join(const Tween& tween) {
        return Build(tween, [&](auto& s) { s.Join(Id(), tween.Id()); });
    }
    // At a time (seconds from the sequence's start), overlapping whatever runs then.
    Sequence& Insert(float atSeconds, const Tween& tween) {
        return Build(tween, [&](auto& s) { s.Insert(Id(), atSeconds, tween.Id()); });
    }
    // A pause of the given seconds after everything added so far.
    Sequence& AppendInterval(float seconds) {
        return Build([&](auto& s) { s.AppendInterval(Id(), seconds); });
    }
    Sequence& AppendCallback(std::function<void()> callback) {
        return Build([&](auto& s) { s.AppendCallback(Id(), std::move(callback)); });
    }
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback) {
        return Build([&](auto& s) { s.InsertCallback(Id(), atSeconds, std::move(callback)); });
    }

private:
    template <class Change>
    Sequence& Build(Change change) {
        if (const auto store = LockStore()) {
            change(*store);
        }
        return *this;
    }
    template <class Change>
    Sequence& Build(const Tween& tween, Change change) {
        if (!SameStore(*this, tween)) {
            Log::Error("Sequence: the tween belongs to another tween manager or has ended");
            return *this;
        }
        return Build(change);
    }
};

}  // namespace engine
