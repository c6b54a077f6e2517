#pragma once
// The camera kind of the tower-upgrade panel view; the kind alone tells it apart from the other
// views.

#include "game/CameraController/CamBase.h"

namespace Vesk {

class TowerUiViewCam final : public CamBase {
public:
    TowerUiViewCam() = default;
    TowerUiViewCam(const TowerUiViewCam&) = default;
};

}  // namespace Vesk
