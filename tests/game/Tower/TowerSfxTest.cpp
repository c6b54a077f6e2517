// The tower's explosion: one effect on the tower's fall, none on a hit.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TowerFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/Resources.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Tower/TowerSfx.h"

namespace {

using TowerTesting::TowerFixture;

TEST_F(TowerFixture, FallPlaysTheExplosionOnce) {
    engine::AudioSystem& audio = _runtime.Local<engine::AudioSystem>();
    audio.LoadAssets(engine::Resources());
    Vesk::SoundManager::Create(_runtime);
    _enemy.tower->GetGameObject().AddComponent<Vesk::TowerSfx>().SetExplosion("TowerDestroyed");
    // No effect starts in the first tenth of a second.
    Step(4);
    const auto explosions = [&audio] {
        return std::ranges::count_if(audio.Recorder()->Played(), [](const auto& record) {
            return record.clipId == "TowerDestroyed";
        });
    };

    Hit(*_enemy.tower, 40.0f);
    EXPECT_EQ(explosions(), 0);
    Hit(*_enemy.tower, 80.0f);
    EXPECT_EQ(explosions(), 1);
}

}  // namespace
