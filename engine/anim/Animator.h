#pragma once
// Plays an AnimatorController on its object: parameter values, the current state advanced each
// Update by scaled time × speed, transitions, and the clip events the playhead passes. Clones of
// an animator share its checked controller; each keeps its own values, state and time.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorGraph.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// Each Update takes at most one transition, then advances, raising at most one round of the
// state's events: a frame that passes a looping clip many times (a huge speed) raises each event
// once and skips the passes in between. Being disabled resets the state and the parameters to
// their defaults, so a pooled object starts its next life fresh.
class Animator : public Component {
public:
    Animator() = default;
    // Throws std::invalid_argument when the controller is malformed.
    explicit Animator(AnimatorController controller);

protected:
    void Update() override;
    void OnDisable() override;

public:
    // Queries. Without a controller the state is empty and parameters read as zero.
    [[nodiscard]] bool HasController() const { return _graph != nullptr; }
    [[nodiscard]] const std::string& CurrentState() const;
    // Normalised time of the current state, counting loops (1.5 is half-way through the second).
    [[nodiscard]] float NormalizedTime() const { return static_cast<float>(_time); }
    // Bools and triggers; a trigger reads as set until a transition consumes it.
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] int GetInteger(std::string_view name) const;

    // Commands. An unknown name or a parameter of another type is logged as a warning and
    // changes nothing.
    // Throws std::invalid_argument when the controller is malformed, keeping the old one.
    void SetController(AnimatorController controller);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    // Jumps to the state at once, at a normalised time (negative counts as 0).
    void Play(std::string_view stateName, float normalizedTime = 0.0f);

    // Multiplies every state's playback rate; 0 freezes the animator, negatives count as 0.
    float speed = 1.0f;
    // Raised with the marker's name for each clip event passed, in time order.
    Event<const std::string&> animationEvent;

private:
    struct Value {
        bool flag = false;
        float number = 0.0f;
        int integer = 0;
    };

    void ResetToDefaults();
    void Enter(std::size_t state, double normalizedTime);
    [[nodiscard]] double EntryTime(std::size_t state) const;
    void TakeTransition();
    [[nodiscard]] bool Holds(const AnimatorGraph::Transition& transition) const;
    void Advance(float deltaTime);
    void RaiseEvents();
    // The next event to raise becomes the first one after `time` (in loops of the state).
    void SkipEventsUpTo(double time);
    // The index of the named parameter when it has the type (or is a trigger, when accepted);
    // nothing, with a warning, otherwise.
    [[nodiscard]] std::optional<std::size_t> Find(std::string_view name, AnimatorParameterType type,
                                                  bool acceptTrigger = false) const;

    std::shared_ptr<const AnimatorGraph> _graph;
    std::vector<Value> _values;
    // No transition held when last tried, and none can until a parameter or the state changes
    // (the state's transitions wait for no exit time).
    bool _transitionsSettled = false;
    std::size_t _state = 0;
    double _time = 0.0;
    // The next clip event to raise: loop number and index into the state's sorted markers.
    long _nextLoop = 0;
    std::size_t _nextMarker = 0;
    // Counts state entries, so event raising stops when a listener switches the state.
    unsigned long _entries = 0;
};

}  // namespace engine
