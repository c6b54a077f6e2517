/*
 * Runs a state machine over named parameters and raises the events placed along each state's clip.
 * Setters only store values; on the next Update at most one transition is taken, then time
 * advances and the events passed are raised. Time is kept in clip lengths and is not wrapped, so
 * 2.25 is a quarter into the third loop. Enter is the one way into a state, and it places the
 * event cursor, the pair `_nextLoop` and `_nextMarker`. The graph is constant and is replaced
 * whole, while values, time and cursor belong to this animator.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// Absorbs rounding in accumulated time, so an event at 1.0 is not late by one frame.
constexpr double kEventTolerance = 1e-6;

const char* Described(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "a bool";
        case AnimatorParameterType::Trigger:
            return "a trigger";
        case AnimatorParameterType::Float:
            return "a float";
        case AnimatorParameterType::Int:
            return "an int";
    }
    return "a parameter";
}

// Gives CurrentState something to return by reference while there is no controller.
const std::string kNoState;

}  // namespace

Animator::Animator(AnimatorController controller)
    : _graph(std::make_shared<const AnimatorGraph>(std::move(controller))) {
    ResetToDefaults();
}

void Animator::Update() {
    if (!_graph) {
        return;
    }
    // The transition comes first, so a parameter set since the last frame acts now and the state
    // entered gets this frame's time.
    TakeTransition();
    Advance(GetRuntime().GetTime().DeltaTime());
}

// Disabling forgets everything: parameters return to their defaults and the default state is
// entered anew.
void Animator::OnDisable() {
    if (_graph) {
        ResetToDefaults();
    }
}

const std::string& Animator::CurrentState() const {
    return _graph ? _graph->StateDescription(_state).name : kNoState;
}

bool Animator::GetBool(std::string_view name) const {
    // A trigger may be read as a bool too; the setters do not mix the two.
    const auto index = Find(name, AnimatorParameterType::Bool, true);
    return index && _values[*index].flag;
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = Find(name, AnimatorParameterType::Float);
    return index ? _values[*index].number : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const auto index = Find(name, AnimatorParameterType::Int);
    return index ? _values[*index].integer : 0;
}

void Animator::SetController(AnimatorController controller) {
    // Checked before the old one is let go.
    _graph = std::make_shared<const AnimatorGraph>(std::move(controller));
    ResetToDefaults();
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const auto index = Find(name, AnimatorParameterType::Bool)) {
        _values[*index].flag = value;
        // Any change of a parameter may make a transition hold, so each setter has the next Update
        // look through them again.
        _transitionsSettled = false;
    }
}

void Animator::SetTrigger(std::string_view name) {
    if (const auto index = Find(name, AnimatorParameterType::Trigger)) {
        // Stays set until a transition with this trigger among its conditions is taken, or
        // ResetTrigger, a reset to defaults or a new controller clears it.
        _values[*index].flag = true;
        _transitionsSettled = false;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto index = Find(name, AnimatorParameterType::Trigger)) {
        _values[*index].flag = false;
        _transitionsSettled = false;
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto index = Find(name, AnimatorParameterType::Float)) {
        _values[*index].number = value;
        _transitionsSettled = false;
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const auto index = Find(name, AnimatorParameterType::Int)) {
        _values[*index].integer = value;
        _transitionsSettled = false;
    }
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const auto state = _graph ? _graph->FindState(stateName) : std::nullopt;
    if (!state) {
        Log::Warning("Animator on '{}': there is no state '{}'", Name(), stateName);
        return;
    }
    // Negative times and NaN both fail the comparison and start at 0. Unlike a transition, Play
    // does not use the state's cycle offset.
    Enter(*state, normalizedTime > 0.0f ? normalizedTime : 0.0);
}

// Needs a graph. `_values` is filled in the order of the controller's parameters, so a parameter's
// index is also its value's index; it must be complete before EntryTime reads from it.
void Animator::ResetToDefaults() {
    const AnimatorController& controller = _graph->Controller();
    _values.clear();
    for (const AnimatorParameter& parameter : controller.parameters) {
        _values.push_back({parameter.defaultBool, parameter.defaultFloat, parameter.defaultInt});
    }
    Enter(_graph->DefaultState(), EntryTime(_graph->DefaultState()));
}

void Animator::Enter(std::size_t state, double normalizedTime) {
    _state = state;
    _time = normalizedTime;
    // Lets RaiseEvents notice that a listener has changed the state, even when the same state was
    // entered again.
    ++_entries;
    _transitionsSettled = false;

    // Events at or after the entry time are still to come, those before it are skipped.
    const auto& events = _graph->StateAt(state).events;
    const bool loop = _graph->StateDescription(state).loop;
    // Entering a looping state at 2.25 gives loop 2 and 0.25 within it, so the first marker at
    // 0.25 or later is next. Without looping, the whole time is compared with the markers. If none
    // is left, `_nextMarker` equals the number of events. The search relies on markers sorted by
    // time.
    const double loopStart = loop ? std::floor(normalizedTime) : 0.0;
    const double withinLoop = normalizedTime - loopStart - kEventTolerance;
    _nextLoop = static_cast<long>(loopStart);
    _nextMarker = static_cast<std::size_t>(
        std::ranges::find_if(events,
                             [&](const AnimationEventMarker& marker) {
                                 return marker.normalizedTime >= withinLoop;
                             }) -
        events.begin());
}

double Animator::EntryTime(std::size_t state) const {
    const auto& offset = _graph->StateAt(state).cycleOffsetParameter;
    return offset ? std::clamp(static_cast<double>(_values[*offset].number), 0.0, 1.0) : 0.0;
}

// Takes the first transition that holds, those from any state before the state's own, so their
// order in the graph is their priority.
void Animator::TakeTransition() {
    if (_transitionsSettled) {
        return;
    }
    const AnimatorGraph::Transition* taken = nullptr;
    for (const AnimatorGraph::Transition& transition : _graph->AnyStateTransitions()) {
        // A transition to the current state is skipped unless it allows that; otherwise a bool
        // that stays true would restart the state every frame.
        if ((transition.to != _state || transition.canTransitionToSelf) && Holds(transition)) {
            taken = &transition;
            break;
        }
    }
    if (taken == nullptr) {
        for (const AnimatorGraph::Transition& transition : _graph->StateAt(_state).transitions) {
            if (Holds(transition)) {
                taken = &transition;
                break;
            }
        }
    }
    if (taken == nullptr) {
        // With nothing to take, the search can rest until a parameter or the state changes. A
        // state with timed transitions is searched every frame, since time alone can make one
        // hold.
        _transitionsSettled = !_graph->StateAt(_state).timedTransitions;
        return;
    }
    const auto& parameters = _graph->Controller().parameters;
    // Only triggers named by the taken transition are used up; others stay set for a later one.
    for (const AnimatorGraph::Condition& condition : taken->conditions) {
        if (parameters[condition.parameter].type == AnimatorParameterType::Trigger) {
            _values[condition.parameter].flag = false;
        }
    }
    Enter(taken->to, EntryTime(taken->to));
}

bool Animator::Holds(const AnimatorGraph::Transition& transition) const {
    // `_time` counts whole loops, so an exit time of 0.9 holds from 0.9 onwards and not just near
    // the end of each loop: at 1.2 it still holds.
    if (transition.exitTime && _time + kEventTolerance < *transition.exitTime) {
        return false;
    }
    const auto& parameters = _graph->Controller().parameters;
    // With no conditions this is true, so the exit time alone decides.
    return std::ranges::all_of(transition.conditions, [&](const AnimatorGraph::Condition& c) {
        const Value& value = _values[c.parameter];
        const float number = parameters[c.parameter].type == AnimatorParameterType::Float
                                 ? value.number
                                 : static_cast<float>(value.integer);
        switch (c.mode) {
            case AnimatorConditionMode::If:
                return value.flag;
            case AnimatorConditionMode::IfNot:
                return !value.flag;
            case AnimatorConditionMode::Greater:
                return number > c.threshold;
            case AnimatorConditionMode::Less:
                return number < c.threshold;
            case AnimatorConditionMode::Equals:
                // Integers are compared with the threshold rounded to the nearest whole number:
                // 1.6 counts as 2.
                return value.integer == std::lround(c.threshold);
            case AnimatorConditionMode::NotEqual:
                return value.integer != std::lround(c.threshold);
        }
        return false;
    });
}

// Turns seconds into clip lengths: 0.1 s at a total rate of 2 in a clip 0.5 s long adds 0.1 * 2 /
// 0.5 = 0.4. The rate is the animator's speed times the state's, times the speed parameter if the
// state has one.
void Animator::Advance(float deltaTime) {
    const AnimatorState& description = _graph->StateDescription(_state);
    const auto& speedParameter = _graph->StateAt(_state).speedParameter;
    double rate = static_cast<double>(speed) * description.speed;
    if (speedParameter) {
        rate *= _values[*speedParameter].number;
    }
    // Clips never play backwards, and a bad speed value freezes rather than corrupts the time.
    if (!(rate > 0.0) || !std::isfinite(rate)) {
        rate = 0.0;
    }
    _time += static_cast<double>(deltaTime) * rate / description.length;
    RaiseEvents();
}

void Animator::RaiseEvents() {
    const auto& events = _graph->StateAt(_state).events;
    if (events.empty()) {
        return;
    }
    const bool loop = _graph->StateDescription(_state).loop;
    const unsigned long entry = _entries;
    std::size_t raised = 0;
    while (true) {
        // One call raises at most one round of a loop's events, so a long frame does not flood
        // listeners. With markers at 0.25 and 0.75, a step from 0.2 to 1.3 raises each once; the
        // one due at 1.25 is skipped and 0.75 in loop 1 is next.
        if (loop && raised == events.size()) {
            SkipEventsUpTo(_time);
            return;
        }
        // Past the last marker a state that does not loop is done, while a looping one goes on
        // with the first marker of the next loop.
        if (_nextMarker >= events.size()) {
            if (!loop) {
                return;
            }
            ++_nextLoop;
            _nextMarker = 0;
        }
        const AnimationEventMarker& marker = events[_nextMarker];
        // A marker's place on the unwrapped time is its loop plus its own time: 0.5 in loop 2 is
        // due at 2.5.
        if (static_cast<double>(_nextLoop) + marker.normalizedTime > _time + kEventTolerance) {
            return;
        }
        // The cursor moves before the listener runs: if the listener calls Play, Enter sets a new
        // cursor, which an increment afterwards would shift.
        ++_nextMarker;
        ++raised;
        animationEvent.Invoke(marker.name);
        // The listener entered a state, so `events` may belong to the one left behind, or to a
        // graph already replaced; it must not be read again.
        if (entry != _entries) {
            return;
        }
    }
}

void Animator::SkipEventsUpTo(double time) {
    const auto& events = _graph->StateAt(_state).events;
    const double loopStart = std::floor(time);
    // Markers at exactly `time` count as passed, so the tolerance is added and the comparison is
    // strict. Enter does the opposite and keeps them to come.
    const double withinLoop = time - loopStart + kEventTolerance;
    _nextLoop = static_cast<long>(loopStart);
    _nextMarker =
        static_cast<std::size_t>(std::ranges::find_if(events,
                                                      [&](const AnimationEventMarker& marker) {
                                                          return marker.normalizedTime > withinLoop;
                                                      }) -
                                 events.begin());
}

// Looks a parameter up and checks its type. An unknown name or a wrong type logs a warning and
// gives nothing, upon which getters return false or 0 and setters leave all as it was. Without a
// controller every name is unknown.
std::optional<std::size_t> Animator::Find(std::string_view name, AnimatorParameterType type,
                                          bool acceptTrigger) const {
    const auto index = _graph ? _graph->FindParameter(name) : std::nullopt;
    if (!index) {
        Log::Warning("Animator on '{}': there is no parameter '{}'", Name(), name);
        return std::nullopt;
    }
    const AnimatorParameterType actual = _graph->Controller().parameters[*index].type;
    if (actual != type && !(acceptTrigger && actual == AnimatorParameterType::Trigger)) {
        Log::Warning("Animator on '{}': parameter '{}' is {}, not {}", Name(), name,
                     Described(actual), Described(type));
        return std::nullopt;
    }
    return index;
}

}  // namespace engine
