#pragma once
// A running scene with the shipped mixer, clips and sound set, the player's settings over a
// temporary save file, and the two singletons injected from them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/TempFolder.h"
#include "engine/testing/HeadlessApp.h"
#include "game/Configs/SoundsConfig.h"
#include "game/GameSettings.h"
#include "game/HapticManager/HapticManager.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"
#include "game/Saves/SaveKeyFinder.h"
#include "game/Saves/SaveKeyRemover.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "game/SoundManager/SoundManager.h"

namespace sound_testing {

using Vesk::Brimholds::Data::SoundsConfig;

class SoundFixture : public ::testing::Test {
protected:
    SoundFixture() {
        Runtime().Scenes().AddToBuild("Game", [](engine::Scene&) {});
        scene = &Runtime().Scenes().LoadScene(0);
        Audio().LoadAssets(engine::Resources());
    }

    engine::Runtime& Runtime() { return app.GetRuntime(); }
    engine::AudioSystem& Audio() { return Runtime().Local<engine::AudioSystem>(); }
    engine::NullAudioBackend& Recorder() { return *Audio().Recorder(); }
    engine::RecordingHapticsBackend& HapticRecorder() {
        return *Runtime().Local<engine::Haptics>().Recorder();
    }
    double Now() { return Runtime().GetTime().RealtimeSinceStartup(); }
    float MixerLevel(const std::string& parameter) {
        float volumeDb = 1000.0f;
        EXPECT_TRUE(Audio().Mixer().GetFloat(parameter, volumeDb)) << parameter;
        return volumeDb;
    }

    // Settings over a fresh save file, with the given options written first.
    Vesk::GameSettings& Settings() {
        if (!settings) {
            auto manager = std::make_shared<Vesk::SaveRepositoryManager>(
                std::make_shared<engine::SaveFile>(folder / "SaveFile.json"));
            auto remover =
                std::make_shared<Vesk::SaveKeyRemover>(std::make_shared<Vesk::SaveKeyFinder>());
            settings = std::make_unique<Vesk::GameSettings>(
                std::make_shared<Vesk::Brimholds::Saves::Repositories::GameSettingsSaveRepository>(
                    manager, remover));
        }
        return *settings;
    }

    // The sound manager made and injected as at start-up.
    Vesk::SoundManager& Sound() {
        Vesk::SoundManager* manager = Vesk::SoundManager::Instance(Runtime());
        if (!injected) {
            manager->Inject(Settings(), sounds);
            injected = true;
        }
        return *manager;
    }

    // Steps past the first kTooFast seconds of real time, in which no effect may start.
    void PassStartUp() { app.Step(4); }

    engine::HeadlessApp app;
    engine::Scene* scene = nullptr;
    testing_support::TempFolder folder;
    std::unique_ptr<Vesk::GameSettings> settings;
    std::shared_ptr<const SoundsConfig> sounds =
        std::make_shared<SoundsConfig>(engine::Resources().Load<SoundsConfig>("Sounds"));
    bool injected = false;
};

}  // namespace sound_testing
