/*
 * Turns a controller description into tables that refer to states and parameters by index,
 * refusing a malformed description along the way. Parameters are checked first, then states, then
 * transitions, so each step looks names up among entries already vetted. The lookups scan the
 * stored description in order, and the state table has the same length and order, so one index
 * serves both. Lookups that must succeed throw with the role of the bad name, which tells the
 * reader which reference was wrong.
 */
#include "engine/anim/AnimatorGraph.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

bool IsNumeric(AnimatorParameterType type) {
    return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
}

// Whether a condition mode can test a parameter of this type.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    // A trigger can be tested only for being set, and equality is kept to integers; a float is
    // compared only by Greater or Less.
    switch (mode) {
        case AnimatorConditionMode::If:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return IsNumeric(type);
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    // Reached only by a mode outside the enumerators, which then fits no type.
    return false;
}

}  // namespace

AnimatorGraph::AnimatorGraph(AnimatorController controller) : _controller(std::move(controller)) {
    // Refusing an empty list also keeps the initial default index 0 valid when no default state is
    // named. The messages read _controller, since the argument has been moved from.
    if (_controller.states.empty()) {
        throw std::invalid_argument(
            fmt::format("Animator controller '{}' has no states", _controller.name));
    }
    CheckParameters();
    // Sizes _states, so it has to run before the loop below adds transitions by source index.
    ResolveStates();
    if (!_controller.defaultState.empty()) {
        _defaultState = RequireState(_controller.defaultState, "default state");
    }
    for (const AnimatorTransition& transition : _controller.transitions) {
        const std::size_t from = RequireState(transition.from, "transition source");
        _states[from].transitions.push_back(Resolve(transition));
    }
    for (const AnimatorTransition& transition : _controller.anyStateTransitions) {
        _anyStateTransitions.push_back(Resolve(transition));
    }
    const auto timed = [](const Transition& transition) { return transition.exitTime.has_value(); };
    // Needs all transitions in place. One timed any-state transition marks every state, as it is
    // tried from whichever is playing; if only a transition of state 0 has an exit time, only
    // state 0 is marked.
    const bool anyStateTimed = std::ranges::any_of(_anyStateTransitions, timed);
    for (State& state : _states) {
        state.timedTransitions = anyStateTimed || std::ranges::any_of(state.transitions, timed);
    }
}

// Gives the first match in declaration order, which the uniqueness check in ResolveStates relies
// on.
std::optional<std::size_t> AnimatorGraph::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < _controller.states.size(); ++i) {
        if (_controller.states[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> AnimatorGraph::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < _controller.parameters.size(); ++i) {
        if (_controller.parameters[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

void AnimatorGraph::CheckParameters() const {
    for (std::size_t i = 0; i < _controller.parameters.size(); ++i) {
        const std::string& name = _controller.parameters[i].name;
        if (name.empty()) {
            throw std::invalid_argument(fmt::format(
                "Animator controller '{}': parameter {} has no name", _controller.name, i));
        }
        // A repeated name finds its earlier index: with names A, B, A, the lookup for i = 2 gives
        // 0, so it throws.
        if (FindParameter(name) != i) {
            throw std::invalid_argument(
                fmt::format("Animator controller '{}': parameter '{}' is declared twice",
                            _controller.name, name));
        }
    }
}

void AnimatorGraph::ResolveStates() {
    _states.resize(_controller.states.size());
    for (std::size_t i = 0; i < _controller.states.size(); ++i) {
        const AnimatorState& description = _controller.states[i];
        if (description.name.empty() || FindState(description.name) != i) {
            throw std::invalid_argument(
                fmt::format("Animator controller '{}': state {} needs a unique name, has '{}'",
                            _controller.name, i, description.name));
        }
        // The negated comparison refuses NaN along with zero and negative lengths; isfinite then
        // refuses infinity.
        if (!(description.length > 0.0f) || !std::isfinite(description.length)) {
            throw std::invalid_argument(fmt::format(
                "Animator controller '{}': state '{}' has a clip length of {}; it must be positive",
                _controller.name, description.name, description.length));
        }
        State& state = _states[i];
        for (const AnimationEventMarker& marker : description.events) {
            // NaN fails these comparisons and is refused too, so the sort below gets only values
            // with a consistent order. Both ends, 0 and 1, are accepted.
            if (!(marker.normalizedTime >= 0.0f && marker.normalizedTime <= 1.0f)) {
                throw std::invalid_argument(fmt::format(
                    "Animator controller '{}': event '{}' of state '{}' is at {}, outside [0, 1]",
                    _controller.name, marker.name, description.name, marker.normalizedTime));
            }
        }
        state.events = description.events;
        // Sorts the copy and leaves the description's own order alone. Markers a at 0.5, b at 0.2
        // and c at 0.5 become b, a, c.
        std::ranges::stable_sort(state.events, {}, &AnimationEventMarker::normalizedTime);
        // Without a name the index stays unset, so no parameter takes part.
        if (!description.speedParameter.empty()) {
            state.speedParameter =
                RequireParameter(description.speedParameter, "speed parameter", true);
        }
        if (!description.cycleOffsetParameter.empty()) {
            state.cycleOffsetParameter =
                RequireParameter(description.cycleOffsetParameter, "cycle offset parameter", true);
        }
    }
}

// The source state is not part of the result: the list the caller puts the transition in decides
// where it is tried from.
AnimatorGraph::Transition AnimatorGraph::Resolve(const AnimatorTransition& transition) const {
    Transition resolved;
    resolved.to = RequireState(transition.to, "transition target");
    resolved.exitTime = transition.exitTime;
    resolved.canTransitionToSelf = transition.canTransitionToSelf;
    // With neither, nothing would hold the transition back. Either one alone is enough.
    if (transition.conditions.empty() && !transition.exitTime) {
        throw std::invalid_argument(
            fmt::format("Animator controller '{}': the transition to '{}' needs a condition or "
                        "an exit time",
                        _controller.name, transition.to));
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        // Any type passes here, because ModeFits does the type check that depends on the mode.
        const std::size_t parameter = RequireParameter(condition.parameter, "condition", false);
        if (!ModeFits(condition.mode, _controller.parameters[parameter].type)) {
            throw std::invalid_argument(
                fmt::format("Animator controller '{}': the transition to '{}' tests parameter "
                            "'{}' in a way its type does not allow",
                            _controller.name, transition.to, condition.parameter));
        }
        resolved.conditions.push_back({parameter, condition.mode, condition.threshold});
    }
    return resolved;
}

// Searches the description rather than _states, so it does not depend on how far the table is
// filled.
std::size_t AnimatorGraph::RequireState(const std::string& name, std::string_view role) const {
    if (const auto index = FindState(name)) {
        return *index;
    }
    throw std::invalid_argument(fmt::format("Animator controller '{}': {} '{}' is not a state",
                                            _controller.name, role, name));
}

std::size_t AnimatorGraph::RequireParameter(const std::string& name, std::string_view role,
                                            bool wantsFloat) const {
    const auto index = FindParameter(name);
    if (!index) {
        throw std::invalid_argument(fmt::format(
            "Animator controller '{}': {} '{}' is not a parameter", _controller.name, role, name));
    }
    if (wantsFloat && _controller.parameters[*index].type != AnimatorParameterType::Float) {
        throw std::invalid_argument(
            fmt::format("Animator controller '{}': {} '{}' must be a float parameter",
                        _controller.name, role, name));
    }
    return *index;
}

}  // namespace engine
