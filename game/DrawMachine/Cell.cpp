/*
 * Drives one reel of the draw machine: a strip of slots that travels from the right border to the
 * left, wraps round and settles with one slot on the centre. SetParts must come first, then Setup
 * with the units, then Spin, which starts a detached routine and reports its end through
 * _onResult. The slots take their units in turn from the shared list through _lastIndexSlot, both
 * in Setup and each time a slot wraps. TurnLight works apart from the spin, through tweens on the
 * light image.
 */
#include "game/DrawMachine/Cell.h"

#include "engine/async/Delay.h"
#include "engine/async/FrameWait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/Core/Extension/ColorExtension.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vesk::DrawMechanic {

namespace {

constexpr float kLightFadeDuration = 0.2f;
constexpr float kLightPunchDelay = 0.1f;
constexpr float kLightPunchDuration = 0.3f;
constexpr engine::Vec3 kLightPunch{0.0f, 0.3f, 0.0f};
constexpr int kLightPunchVibrato = 5;
constexpr int kMinSpeedFactor = 1;
constexpr int kMaxSpeedFactor = 5;

// With a distance of 10 and a step of 4 the point moves 4/10 of the way; within reach it lands on
// the target. The test for zero keeps a negative step from dividing by a zero distance.
engine::Vec2 MoveTowards(engine::Vec2 from, engine::Vec2 to, float maxStep) {
    const float distance = engine::Vec2::Distance(from, to);
    if (distance <= maxStep || distance == 0.0f) {
        return to;
    }
    return engine::Vec2::Lerp(from, to, maxStep / distance);
}

}  // namespace

// Takes over the parts and the random source but not the unit list or a running spin, so a clone
// needs its own Setup. Until OnCloned remaps them, the references still point at the original's
// parts.
Cell::Cell(const Cell& other) : Component(other), _parts(other._parts), _random(other._random) {}

void Cell::OnDestroy() {
    // The spin routine runs detached and uses this cell, so it is cancelled first.
    Stop();
    if (_parts.imageLight) {
        GetRuntime().Tweens().KillTweensOf(_parts.imageLight->GetGameObject());
    }
}

void Cell::OnCloned(const engine::CloneMap& map) {
    _parts.imageLight = map.Remap(_parts.imageLight);
    _parts.leftBorder = map.Remap(_parts.leftBorder);
    _parts.rightBorder = map.Remap(_parts.rightBorder);
    for (engine::Ref<Slot>& slot : _parts.slots) {
        slot = map.Remap(slot);
    }
}

engine::Ref<Slot> Cell::GetSlot(engine::Vec2 centre) const {
    engine::Ref<Slot> nearest;
    float nearestDistance = 0.0f;
    for (const engine::Ref<Slot>& slot : _parts.slots) {
        const float distance = engine::Vec2::Distance(slot->Position(), centre);
        // The strict comparison keeps the earlier slot when two are equally near.
        if (!nearest || distance < nearestDistance) {
            nearest = slot;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Cell::SetParts(Parts parts) {
    const auto fail = [this](const char* what) {
        throw std::invalid_argument(fmt::format("draw reel '{}': {}", Name(), what));
    };
    if (!parts.imageLight) {
        fail("no light image");
    }
    if (!parts.leftBorder || !parts.rightBorder) {
        fail("both ends are needed");
    }
    // Setup divides by the number of slots less one, so a single slot would mean a division by
    // zero.
    if (parts.slots.size() < 2) {
        fail("at least two slots are needed");
    }
    if (std::ranges::any_of(parts.slots, [](const engine::Ref<Slot>& slot) { return !slot; })) {
        fail("a slot is missing");
    }
    // Stored after every check has passed, so a rejected set leaves the former parts in place.
    _parts = std::move(parts);
    std::string stream = "DrawMachine/";
    stream.append(Name());
    _random = GetRuntime().Stream(stream);
}

void Cell::Setup(const std::vector<std::shared_ptr<UnitConfig>>& configs) {
    if (configs.empty()) {
        throw std::invalid_argument(
            fmt::format("draw reel '{}': the selected unit list is empty", Name()));
    }
    _configs = configs;
    ColorExtension::SetAlpha(*_parts.imageLight, 0.0f);
    // Starts at a random unit, and the slots then take the following ones in order: with three
    // units and a start of 2 they show 2, 0, 1.
    _lastIndexSlot = _random.Range(0, static_cast<int>(_configs.size()));
    for (const engine::Ref<Slot>& slot : _parts.slots) {
        ShowNextEntry(*slot);
    }
    // Five slots give a step of 0.25, which puts the first on the left border and the last on the
    // right.
    ResetTransform(1.0f / static_cast<float>(_parts.slots.size() - 1));
}

void Cell::Spin(float delay) {
    const int factor = _random.Range(kMinSpeedFactor, kMaxSpeedFactor);
    // Ends a spin still under way, so that two routines do not move the same slots.
    Stop();
    _spin.emplace();
    SpinRoutine(delay, _parts.speedMove * static_cast<float>(factor), _spin->Token()).Forget();
}

// Leaves the slots where they are and raises no result.
void Cell::Stop() {
    if (_spin) {
        _spin->Cancel();
        _spin.reset();
    }
}

void Cell::TurnLight(bool turnOn, engine::Colour color) {
    engine::Image& light = *_parts.imageLight;
    engine::TweenManager& tweens = GetRuntime().Tweens();
    // Drops a fade still running, which would otherwise compete with the new one for the same
    // alpha. Switching off then fades from whatever alpha the light has reached.
    tweens.KillTweensOf(light.GetGameObject());
    const auto getAlpha = [ref = _parts.imageLight] { return ref ? ref->Alpha() : 0.0f; };
    const auto setAlpha = [ref = _parts.imageLight](float alpha) {
        if (ref) {
            ColorExtension::SetAlpha(*ref, alpha);
        }
    };
    if (!turnOn) {
        tweens.To(getAlpha, setAlpha, 0.0f, kLightFadeDuration)
            .SetTarget(light.GetGameObject())
            .SetLink(GetGameObject());
        return;
    }
    light.SetColour(ColorExtension::SetAlpha(color, 0.0f));
    tweens.To(getAlpha, setAlpha, 1.0f, kLightFadeDuration)
        .SetTarget(light.GetGameObject())
        .SetLink(GetGameObject());
    engine::PunchScale(light.GetTransform(), kLightPunch, kLightPunchDuration, kLightPunchVibrato)
        .SetDelay(kLightPunchDelay)
        .SetLink(GetGameObject());
}

void Cell::ResetTransform(float step) {
    const engine::Vec2 left = _parts.leftBorder->AnchoredPosition();
    const engine::Vec2 right = _parts.rightBorder->AnchoredPosition();
    for (std::size_t i = 0; i < _parts.slots.size(); ++i) {
        const float along = std::clamp(static_cast<float>(i) * step, 0.0f, 1.0f);
        _parts.slots[i]->SetPosition(engine::Vec2::Lerp(left, right, along));
        _parts.slots[i]->SetScale(engine::Vec3::One());
        _parts.slots[i]->SetAlpha(1.0f);
    }
}

// The slot takes its next unit as it re-enters, and t, the distance it overshot the left end,
// comes off y. Gaps between slots hold when the right border lies straight above the left.
void Cell::ResetSlot(engine::Vec2 pos, Slot& slot, float t) {
    ShowNextEntry(slot);
    slot.SetPosition({pos.x, pos.y - t});
}

void Cell::SetLastIndexSlot(int value) {
    // Wraps the index: with three units 3 becomes 0, which keeps ShowNextEntry inside the list.
    _lastIndexSlot = value < static_cast<int>(_configs.size()) ? value : 0;
}

void Cell::ShowNextEntry(Slot& slot) {
    slot.SetConfig(_configs[static_cast<std::size_t>(_lastIndexSlot)]);
    SetLastIndexSlot(_lastIndexSlot + 1);
}

void Cell::Travel(float step, engine::Vec2 left, engine::Vec2 right) {
    for (const engine::Ref<Slot>& slot : _parts.slots) {
        const engine::Vec2 position = slot->Position();
        slot->SetPosition(MoveTowards(position, left, step));
        // Measured from the position before the move. A slot 3 from the end with a step of 5
        // re-enters 2 past the right end; one that lands exactly on the end waits for the next
        // step.
        const float distance = engine::Vec2::Distance(position, left);
        if (step > distance) {
            ResetSlot(right, *slot, step - distance);
        }
    }
}

engine::Task<> Cell::SpinRoutine(float delay, float speed, engine::CancellationToken token) {
    engine::Runtime& runtime = GetRuntime();
    const engine::Time& time = runtime.GetTime();
    co_await engine::Delay(runtime.Tasks(), delay, engine::Clock::Scaled, token);

    const engine::Vec2 left = _parts.leftBorder->AnchoredPosition();
    const engine::Vec2 right = _parts.rightBorder->AnchoredPosition();
    const engine::Vec2 centre = engine::Vec2::Lerp(left, right, 0.5f);
    // Divides by the full slot count, unlike Setup: five slots stand at 0, 0.2, 0.4, 0.6 and 0.8.
    // The free gap at the right end is where a wrapping slot enters, so the spacing stays even.
    ResetTransform(1.0f / static_cast<float>(_parts.slots.size()));

    // Each frame runs the sub-steps its time has reached; how frames cut the time never changes
    // the steps themselves.
    const int steps =
        _parts.totalTime > 0.0f ? static_cast<int>(std::ceil(_parts.totalTime / kTravelStep)) : 0;
    // With no steps the travel loop is skipped, so a zero totalTime or stepTime is not divided by.
    const float stepTime = steps > 0 ? _parts.totalTime / static_cast<float>(steps) : 0.0f;
    engine::Transform& reel = GetTransform();
    int stepsDone = 0;
    for (float elapsed = 0.0f; stepsDone < steps;) {
        elapsed += time.DeltaTime();
        // If stepTime is 0.02 s, a first frame of 0.05 s makes two steps due. Once the total time
        // is reached all steps are due, so rounding in the division cannot drop the last one.
        const int stepsDue = elapsed >= _parts.totalTime
                                 ? steps
                                 : std::min(steps, static_cast<int>(elapsed / stepTime));
        for (; stepsDone < stepsDue; ++stepsDone) {
            const float t = static_cast<float>(stepsDone + 1) / static_cast<float>(steps);
            Travel(_parts.speedCurve.Evaluate(t) * speed * stepTime, left, right);
        }
        const float t = elapsed / _parts.totalTime;
        reel.SetLocalScale(
            {_parts.curveScaleCellX.Evaluate(t), _parts.curveScaleCellY.Evaluate(t), 1.0f});
        co_await engine::NextFrame(runtime.Tasks(), token);
    }

    // Chosen by position once the travel is over, so the speed factor and the starting unit decide
    // the outcome together.
    const engine::Ref<Slot> result = GetSlot(centre);
    float elapsed = 0.0f;
    do {
        elapsed += time.DeltaTime();
        const float t = elapsed / _parts.timeResult;
        const float along = std::clamp(t, 0.0f, 1.0f);
        const float resultScale = _parts.curveScaleResult.Evaluate(t);
        // The winner settles on the centre and the strip moves with it, the others dimming.
        const engine::Vec2 settle =
            engine::Vec2::Lerp(result->Position(), centre, along) - result->Position();
        // The shift is worked out before this loop, because moving the result would change it for
        // the slots that follow. It applies to what is left of the way: an offset of 8 becomes 6
        // at 0.25, then 3 at 0.5, and 0 at 1.
        for (const engine::Ref<Slot>& slot : _parts.slots) {
            slot->SetPosition(slot->Position() + settle);
            if (slot == result) {
                slot->SetScale({resultScale, resultScale, resultScale});
            } else {
                slot->SetAlpha(std::lerp(slot->Alpha(), kDimmedAlpha, along));
            }
        }
        co_await engine::NextFrame(runtime.Tasks(), token);
    } while (elapsed < _parts.timeResult);

    // The slot is stored and the spin cleared before the event, so a listener can read the result
    // and start another spin at once.
    _currentSlot = result;
    _spin.reset();
    _onResult.Invoke(*this);
}

}  // namespace Vesk::DrawMechanic
