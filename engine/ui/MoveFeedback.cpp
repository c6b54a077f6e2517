/*
 * Start checks that the moved object, and the destination node if one is in use, still exist, then
 * hands over to the anchored or the world path. Each path settles its end point, writes it at once
 * when there is no duration, and otherwise builds a tween and passes it to Track. The space chosen
 * at construction also decides what capture and restore read and write, so a position is put back
 * in the space it was taken from.
 */
#include "engine/ui/MoveFeedback.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPlacement.h"
#include "engine/ui/UiContext.h"

namespace engine {

namespace {
const char* SpaceName(MoveSpace space) {
    return space == MoveSpace::AnchoredPosition ? "an anchored" : "a world";
}
}  // namespace

MoveFeedback& MoveFeedback::SetDestination(Vec2 anchoredPosition) {
    if (_space != MoveSpace::AnchoredPosition) {
        Log::Error("{}: an anchored destination for {} move; ignored", Describe("MoveFeedback"),
                   SpaceName(_space));
        return *this;
    }
    _destination = {anchoredPosition.x, anchoredPosition.y, 0.0f};
    // A point replaces a node chosen earlier. If _toNode stayed set with the reference cleared,
    // Start would report a lost node and skip the move.
    _toNode = false;
    _destinationNode.Reset();
    return *this;
}

MoveFeedback& MoveFeedback::SetDestination(Vec3 worldPosition) {
    if (_space != MoveSpace::WorldPosition) {
        Log::Error("{}: a world destination for {} move; ignored", Describe("MoveFeedback"),
                   SpaceName(_space));
        return *this;
    }
    _destination = worldPosition;
    _toNode = false;
    _destinationNode.Reset();
    return *this;
}

// Needs no space check, unlike the point overloads, because a node can supply either kind of
// position.
MoveFeedback& MoveFeedback::SetDestination(GameObject& node) {
    _destinationNode = node;
    // Kept apart from the reference so that a destroyed node can be told from no node at all:
    // Start then skips instead of flying to an old point.
    _toNode = true;
    return *this;
}

std::unique_ptr<Feedback> MoveFeedback::Clone() const {
    return std::make_unique<MoveFeedback>(*this);
}

void MoveFeedback::Remap(const CloneMap& map) {
    // A clone is a member-wise copy, so both references name the same objects as the source until
    // they go through the map here.
    _target = map.Remap(_target);
    _destinationNode = map.Remap(_destinationNode);
}

void MoveFeedback::CaptureInitialValues() {
    const GameObject* object = _target.Get();
    if (object == nullptr) {
        return;
    }
    if (_space == MoveSpace::WorldPosition) {
        _initialPosition = object->GetTransform().Position();
    } else if (const auto* rect = object->GetComponent<RectTransform>()) {
        const Vec2 anchored = rect->AnchoredPosition();
        // With no RectTransform neither branch runs and the earlier value stays, which is zero if
        // nothing was captured before.
        _initialPosition = {anchored.x, anchored.y, 0.0f};
    }
}

void MoveFeedback::RestoreInitialValues() {
    GameObject* object = _target.Get();
    if (object == nullptr) {
        return;
    }
    // The branches must match those in CaptureInitialValues, since _initialPosition holds either a
    // world point or anchored x and y with nothing to mark which.
    if (_space == MoveSpace::WorldPosition) {
        object->GetTransform().SetPosition(_initialPosition);
    } else if (auto* rect = object->GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition({_initialPosition.x, _initialPosition.y});
    }
}

void MoveFeedback::Start(const FeedbackContext& context) {
    GameObject* object = _target.Get();
    if (object == nullptr) {
        Log::Warning("{}: its object is gone; skipped", Describe("MoveFeedback"));
        return;
    }
    if (_toNode && !_destinationNode) {
        Log::Warning("{}: its destination node is gone; skipped", Describe("MoveFeedback"));
        return;
    }
    if (_space == MoveSpace::AnchoredPosition) {
        MoveAnchored(*object, context);
    } else {
        MoveInWorld(*object, context);
    }
}

void MoveFeedback::MoveAnchored(GameObject& object, const FeedbackContext& context) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        Log::Error("{}: '{}' has no RectTransform to move; skipped", Describe("MoveFeedback"),
                   object.Name());
        return;
    }
    Vec2 end{_destination.x, _destination.y};
    if (const GameObject* node = _destinationNode.Get(); _toNode && node != nullptr) {
        const RectGeometry geometry = UiContext::Of(*node).geometry;
        // The node's centre is turned into a screen point first, because the two rects may have
        // different parents and their anchored positions are not comparable.
        end = AnchoredPositionAt(*rect, geometry.ToScreen(geometry.PixelRect().Center()));
    }
    // A zero or negative duration jumps straight to the end, with no tween to track.
    if (Timing().duration <= 0.0f) {
        rect->SetAnchoredPosition(end);
        return;
    }
    // The callbacks hold a weak reference by value, so they depend on neither this feedback nor a
    // raw pointer. Once the rect is gone the getter yields zero and the setter does nothing.
    const Ref<RectTransform> target(rect);
    Tween move = object.GetRuntime()
                     .Tweens()
                     .To([target] { return target ? target->AnchoredPosition() : Vec2{}; },
                         [target](Vec2 position) {
                             if (RectTransform* live = target.Get()) {
                                 live->SetAnchoredPosition(position);
                             }
                         },
                         end, Timing().duration)
                     .SetEase(Timing().ease)
                     .SetTarget(object);
    Track(move, context);
}

void MoveFeedback::MoveInWorld(GameObject& object, const FeedbackContext& context) {
    Vec3 end = _destination;
    if (const GameObject* node = _destinationNode.Get(); _toNode && node != nullptr) {
        end = node->GetTransform().Position();
    }
    if (Timing().duration <= 0.0f) {
        object.GetTransform().SetPosition(end);
        return;
    }
    // Copied for the lambdas to capture, so that they do not reach through this feedback, which
    // could go away before the tween does.
    const Ref<GameObject> target = _target;
    Tween move = object.GetRuntime()
                     .Tweens()
                     .To([target] { return target ? target->GetTransform().Position() : Vec3{}; },
                         [target](Vec3 position) {
                             if (GameObject* live = target.Get()) {
                                 live->GetTransform().SetPosition(position);
                             }
                         },
                         end, Timing().duration)
                     .SetEase(Timing().ease)
                     .SetTarget(object);
    Track(move, context);
}

}  // namespace engine
