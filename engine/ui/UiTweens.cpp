/*
 * Builds tweens that read and write one UI value through a pair of callbacks. The component tweens
 * go through ComponentTween, which guards both callbacks with a Ref and ties the tween to the
 * component's object. CountTo has no component to read, so it sets up its tween directly with a
 * fixed start and the same target and link.
 */
#include "engine/ui/UiTweens.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A tween of one value of a component: read and written only while the component lives.
template <class Owner, class Read, class Write>
Tween ComponentTween(Owner& owner, Read read, Write write,
                     std::invoke_result_t<Read&, const Owner&> endValue, float duration) {
    using Value = std::invoke_result_t<Read&, const Owner&>;
    // The callbacks capture this Ref and not the owner reference, because a component can go away
    // while the linked object lives on. Reading then gives a default value and writing does
    // nothing.
    const Ref<Owner> target(owner);
    GameObject& object = owner.GetGameObject();
    return object.GetRuntime()
        .Tweens()
        .To([target, read]() -> Value { return target ? read(*target) : Value{}; },
            [target, write](Value value) {
                if (Owner* live = target.Get()) {
                    write(*live, value);
                }
            },
            endValue, duration)
        .SetTarget(object)
        .SetLink(object);
}

}  // namespace

// Writes both axes, so it overrides an AnchorPosX running on the same rect.
Tween AnchorPos(RectTransform& rect, Vec2 endValue, float duration) {
    return ComponentTween(
        rect, [](const RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, Vec2 value) { r.SetAnchoredPosition(value); }, endValue, duration);
}

Tween AnchorPosX(RectTransform& rect, float endValue, float duration) {
    return ComponentTween(
        rect, [](const RectTransform& r) { return r.AnchoredPosition().x; },
        [](RectTransform& r, float x) {
            // Takes y afresh at each write, so whatever else moves the rect vertically during the
            // tween is kept.
            r.SetAnchoredPosition({x, r.AnchoredPosition().y});
        },
        endValue, duration);
}

Tween SizeDelta(RectTransform& rect, Vec2 endValue, float duration) {
    return ComponentTween(
        rect, [](const RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vec2 value) { r.SetSizeDelta(value); }, endValue, duration);
}

Tween ColourTo(Graphic& graphic, Colour endValue, float duration) {
    return ComponentTween(
        graphic, [](const Graphic& g) { return g.GetColour(); },
        [](Graphic& g, Colour value) { g.SetColour(value); }, endValue, duration);
}

Tween Fade(Graphic& graphic, float endAlpha, float duration) {
    return ComponentTween(
        graphic, [](const Graphic& g) { return g.Alpha(); },
        [](Graphic& g, float alpha) { g.SetAlpha(alpha); }, endAlpha, duration);
}

// Fades a whole subtree with one value, as UiContext multiplies a group's alpha into the nodes
// below it, down to a group that ignores its parents.
Tween Fade(CanvasGroup& group, float endAlpha, float duration) {
    return ComponentTween(
        group, [](const CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, float alpha) { g.SetAlpha(alpha); }, endAlpha, duration);
}

Tween FillAmount(Image& image, float endValue, float duration) {
    return ComponentTween(
        image, [](const Image& i) { return i.FillAmount(); },
        [](Image& i, float amount) { i.SetFillAmount(amount); }, endValue, duration);
}

// The write callback is moved into the tween and gets no liveness check of its own. Whatever it
// captures must live as long as the owner, and it must not be empty, since calling an empty
// std::function throws.
Tween CountTo(GameObject& owner, int from, int to, float duration, std::function<void(int)> write) {
    return owner.GetRuntime()
        .Tweens()
        .To([from] { return from; }, [write = std::move(write)](int value) { write(value); }, to,
            duration)
        .SetTarget(owner)
        .SetLink(owner);
}

}  // namespace engine
