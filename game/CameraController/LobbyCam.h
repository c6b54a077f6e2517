#pragma once
// The camera kind of the lobby view; the kind alone tells it apart from the other views.

#include "game/CameraController/CamBase.h"

namespace Vesk {

class LobbyCam final : public CamBase {
public:
    LobbyCam() = default;
    LobbyCam(const LobbyCam&) = default;
};

}  // namespace Vesk
