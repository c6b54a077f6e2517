#pragma once
// The camera kind of the chest reward view; the kind alone tells it apart from the other views.

#include "game/CameraController/CamBase.h"

namespace Vesk {

class ChestCam final : public CamBase {
public:
    ChestCam() = default;
    ChestCam(const ChestCam&) = default;
};

}  // namespace Vesk
