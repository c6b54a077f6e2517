#pragma once
// Places a world sprite the scene builders describe with a SpriteLook.

#include "engine/core/GameObject.h"
#include "game/Scenes/GameSceneLayout.h"

#include <string>

namespace Vesk::Scenes {

// A child of parent at the look's local position: flat on the ground, or standing on its
// position and facing the camera.
engine::GameObject& MakeSprite(engine::GameObject& parent, const std::string& name,
                               const SpriteLook& look);

}  // namespace Vesk::Scenes
