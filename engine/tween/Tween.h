#pragma once
// A handle to one running tween (or to a sequence, seen as a plain tween). Made by TweenManager,
// the transform helpers or a Sequence; copying it is cheap and every copy names the same tween.

#include "engine/tween/BasicTween.h"

namespace engine {

class Tween final : public BasicTween<Tween> {
public:
    using BasicTween<Tween>::BasicTween;
};

}  // namespace engine
