#pragma once
// Particle-effect templates for the effect tests: a headless runtime stepping 1/8 s frames with
// one loaded scene, and templates carrying a particle system and its pool controller.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/HeadlessApp.h"
#include "game/Pool/PoolManager.h"
#include "game/Vfx/ParticleController.h"

namespace EffectTesting {

inline constexpr double kFrame = 1.0 / 8.0;

class EffectFixture : public ::testing::Test {
protected:
    EffectFixture() {
        Vesk::PoolManager::ClearPool();
        _runtime.Scenes().AddToBuild("Battle", [](engine::Scene&) {});
        _scene = &_runtime.Scenes().LoadScene(0);
    }
    ~EffectFixture() override { Vesk::PoolManager::ClearPool(); }

    // A one-shot effect lives `seconds` (emission and particles together) unless it loops.
    std::unique_ptr<engine::GameObject> MakeEffect(const std::string& name, float seconds,
                                                   bool loop = false) {
        auto templ = _runtime.CreateTemplate(name);
        auto& system = templ->AddComponent<engine::ParticleSystem>();
        system.SetDuration(seconds / 2.0f);
        system.SetStartLifetime(seconds / 2.0f);
        system.SetBurstCount(4);
        system.SetLoop(loop);
        templ->AddComponent<Vesk::ParticleController>();
        return templ;
    }

    static const Vesk::ParticleController& Controller(const engine::GameObject& templ) {
        return *templ.GetComponent<Vesk::ParticleController>();
    }

    engine::HeadlessApp _app{kFrame};
    engine::Runtime& _runtime = _app.GetRuntime();
    engine::Scene* _scene = nullptr;
};

}  // namespace EffectTesting
