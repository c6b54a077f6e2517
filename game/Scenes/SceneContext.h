#pragma once
// Owns a scene's service container, so the scene's services live exactly as long as the scene.

#include "engine/core/Component.h"
#include "engine/di/Container.h"

#include <memory>

namespace Vesk::Scenes {

class SceneContext final : public engine::Component {
public:
    explicit SceneContext(engine::Container& parent)
        : _container(std::make_unique<engine::Container>(parent)) {}
    SceneContext(const SceneContext&) = delete;

    [[nodiscard]] engine::Container& Container() { return *_container; }

protected:
    // Services go before the scene's objects do.
    void OnDestroy() override { _container.reset(); }

private:
    std::unique_ptr<engine::Container> _container;
};

}  // namespace Vesk::Scenes
