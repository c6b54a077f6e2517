#pragma once
// One entry of a FeedbackPlayer's timeline: its timing, a label to find it by, and the effect it
// starts. The player calls the private hooks; kinds override them. An effect is a tween tracked
// here, on the entry's clock and linked to the player's object, so it dies with the player.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/FeedbackTiming.h"

namespace engine {

class CloneMap;
class FeedbackPlayer;
class GameObject;

// What a starting feedback learns from its player.
struct FeedbackContext {
    // The player's object: effects link to it.
    GameObject& player;
    // Given by PlayAt; none for Play.
    std::optional<Vec3> worldPosition;
    // Tells the player that one effect ended.
    std::function<void()> effectEnded;
};

class Feedback {
public:
    virtual ~Feedback() = default;
    Feedback& operator=(const Feedback&) = delete;

protected:
    Feedback() = default;
    // Copies the settings; a copy has no effects running.
    Feedback(const Feedback& other) : _timing(other._timing), _label(other._label) {}

public:
    // Queries.
    [[nodiscard]] const FeedbackTiming& Timing() const { return _timing; }
    [[nodiscard]] const std::string& Label() const { return _label; }
    // An effect of its latest start still runs.
    [[nodiscard]] bool IsPlaying() const;

    // Commands: settings, read when the entry next starts.
    Feedback& SetTiming(FeedbackTiming timing);
    Feedback& SetLabel(std::string label);

protected:
    // Runs the tween as one of this start's effects: on the entry's clock, linked to the player's
    // object, reporting its end to the player.
    void Track(Tween tween, const FeedbackContext& context);
    // Ends the running effects where they are, or at their end values.
    void KillEffects();
    void CompleteEffects();
    // Lets the running effects go on untracked.
    void ForgetEffects() { _effects.clear(); }
    // The kind and the label, if any, for log lines: "MoveFeedback 'MoveToSpellbook'".
    [[nodiscard]] std::string Describe(std::string_view kind) const;

private:
    friend class FeedbackPlayer;

    // Starts the effect (called by the player when the entry is due).
    void Begin(const FeedbackContext& context);
    void EndEffects(bool complete);

    [[nodiscard]] virtual std::unique_ptr<Feedback> Clone() const = 0;
    // Re-points references into a cloned tree.
    virtual void Remap(const CloneMap& map) { (void)map; }
    virtual void CaptureInitialValues() {}
    // Puts the target back as captured; the player has stopped every effect first.
    virtual void RestoreInitialValues() {}
    // A pause point: the timeline waits here for Resume.
    [[nodiscard]] virtual bool HoldsTimeline() const { return false; }
    virtual void Start(const FeedbackContext& context) = 0;
    // The player stopped or restarted.
    virtual void Stop() { KillEffects(); }
    // The player is being destroyed.
    virtual void Release() { Stop(); }

    FeedbackTiming _timing;
    std::string _label;
    std::vector<Tween> _effects;
};

}  // namespace engine
