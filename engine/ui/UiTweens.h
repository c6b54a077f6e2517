#pragma once
// Tweens of UI values: a rect's anchored position and size, a graphic's colour and alpha, a
// canvas group's alpha, an image's fill amount, and a plain integer counted to a target. Each
// reads its start when it first plays, runs on the manager of the component's runtime, targets
// the component's object (TweenManager::KillTweensOf) and is linked to it, so it dies with the
// object and never writes to a destroyed one.

#include <functional>

#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RectTransform;

Tween AnchorPos(RectTransform& rect, Vec2 endValue, float duration);
Tween AnchorPosX(RectTransform& rect, float endValue, float duration);
Tween SizeDelta(RectTransform& rect, Vec2 endValue, float duration);
Tween ColourTo(Graphic& graphic, Colour endValue, float duration);
Tween Fade(Graphic& graphic, float endAlpha, float duration);
Tween Fade(CanvasGroup& group, float endAlpha, float duration);
Tween FillAmount(Image& image, float endValue, float duration);
// Counts from one integer to another (rounded to the nearest), handing each value to write;
// tied to the owner object.
Tween CountTo(GameObject& owner, int from, int to, float duration, std::function<void(int)> write);

}  // namespace engine
