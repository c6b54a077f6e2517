#pragma once
// Moves an object to a destination over the entry's duration, from wherever it is when the entry
// starts: a UI node by its anchored position, any other object by its world position. The
// destination is a fixed point or another node, read as the move starts (a card flying to a
// button lands on the button's centre). Restoring puts back the position captured.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/Feedback.h"

namespace engine {

enum class MoveSpace { AnchoredPosition, WorldPosition };

class MoveFeedback final : public Feedback {
public:
    // An AnchoredPosition move needs a RectTransform on the target.
    MoveFeedback(GameObject& target, MoveSpace space) : _target(target), _space(space) {}

    // Queries.
    // Null once the object is destroyed.
    [[nodiscard]] GameObject* Target() const { return _target.Get(); }
    [[nodiscard]] MoveSpace Space() const { return _space; }

    // Commands. A point of the other space is refused with an error and the destination kept.
    MoveFeedback& SetDestination(Vec2 anchoredPosition);
    MoveFeedback& SetDestination(Vec3 worldPosition);
    // Where the node is when the move starts: its rect's centre on screen for an anchored move,
    // its world position otherwise.
    MoveFeedback& SetDestination(GameObject& node);

private:
    [[nodiscard]] std::unique_ptr<Feedback> Clone() const override;
    void Remap(const CloneMap& map) override;
    void CaptureInitialValues() override;
    void RestoreInitialValues() override;
    void Start(const FeedbackContext& context) override;

    void MoveAnchored(GameObject& object, const FeedbackContext& context);
    void MoveInWorld(GameObject& object, const FeedbackContext& context);

    Ref<GameObject> _target;
    MoveSpace _space;
    // An anchored destination uses x and y.
    Vec3 _destination{};
    // Set: moves onto this node instead of the point.
    Ref<GameObject> _destinationNode;
    bool _toNode = false;
    Vec3 _initialPosition{};
};

}  // namespace engine
