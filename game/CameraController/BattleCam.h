#pragma once
// The camera kind of the battle view; the kind alone tells it apart from the other views.

#include "game/CameraController/CamBase.h"

namespace Vesk {

class BattleCam final : public CamBase {
public:
    BattleCam() = default;
    BattleCam(const BattleCam&) = default;
};

}  // namespace Vesk
