#pragma once
// An AnimatorController checked and resolved to indices, so an Animator steps it without looking
// names up. Construction throws std::invalid_argument naming the controller and the bad entry.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorGraph {
public:
    struct Condition {
        std::size_t parameter = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        bool canTransitionToSelf = false;
    };
    struct State {
        // Sorted by normalised time; markers at the same time keep their order.
        std::vector<AnimationEventMarker> events;
        std::optional<std::size_t> speedParameter;
        std::optional<std::size_t> cycleOffsetParameter;
        std::vector<Transition> transitions;
        // Whether a transition tried from this state (its own or an any-state one) waits for an
        // exit time, so whether it holds changes as the clip plays.
        bool timedTransitions = false;
    };

    explicit AnimatorGraph(AnimatorController controller);

    [[nodiscard]] const AnimatorController& Controller() const { return _controller; }
    [[nodiscard]] const AnimatorState& StateDescription(std::size_t index) const {
        return _controller.states[index];
    }
    [[nodiscard]] const State& StateAt(std::size_t index) const { return _states[index]; }
    [[nodiscard]] const std::vector<Transition>& AnyStateTransitions() const {
        return _anyStateTransitions;
    }
    [[nodiscard]] std::size_t DefaultState() const { return _defaultState; }
    [[nodiscard]] std::optional<std::size_t> FindState(std::string_view name) const;
    [[nodiscard]] std::optional<std::size_t> FindParameter(std::string_view name) const;

private:
    void CheckParameters() const;
    void ResolveStates();
    Transition Resolve(const AnimatorTransition& transition) const;
    std::size_t RequireState(const std::string& name, std::string_view role) const;
    std::size_t RequireParameter(const std::string& name, std::string_view role,
                                 bool wantsFloat) const;

    AnimatorController _controller;
    std::vector<State> _states;
    std::vector<Transition> _anyStateTransitions;
    std::size_t _defaultState = 0;
};

}  // namespace engine
