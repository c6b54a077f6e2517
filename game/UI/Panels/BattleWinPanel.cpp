/*
 * Fills in the win-specific steps of a battle-end panel, whose base class decides when they run.
 * The end area is switched on before the reward and off again by the continue handler, which then
 * goes back to the start. The victory effect is created from its template when first needed, then
 * kept in _vfx, turned and replayed.
 */
#include "game/UI/Panels/BattleWinPanel.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "game/Configs/SoundsConfig.h"
#include "game/RoundReward/RewardManager.h"

#include <utility>

namespace Vesk::Brimholds::UI {

void BattleWinPanel::SetWinParts(engine::Ref<engine::GameObject> endPanel,
                                 engine::Ref<engine::GameObject> vfxPrefab) {
    _endPanel = std::move(endPanel);
    _vfxPrefab = std::move(vfxPrefab);
}

void BattleWinPanel::EndSkillsPanel() {
    if (engine::GameObject* endPanel = _endPanel.Get()) {
        endPanel->SetActive(false);
    }
    GoToStart();
}

void BattleWinPanel::PrepareReward(Vesk_Brimholds::RoundReward::RewardManager& rewards) {
    rewards.Prepare(true);
    rewards.PrepareChest(true);
}

const std::string& BattleWinPanel::Clip(const Brimholds::Data::SoundsConfig& sounds) const {
    return sounds.BattleWin();
}

void BattleWinPanel::BeforeReward() {
    if (engine::GameObject* endPanel = _endPanel.Get()) {
        endPanel->SetActive(true);
    }
}

void BattleWinPanel::AfterClip() {
    // Later shows reuse the kept object, so its particle system and the rotation it has reached
    // carry over.
    if (!_vfx && _vfxPrefab) {
        _vfx = engine::Ref<engine::GameObject>(
            &GetRuntime().Instantiate(*_vfxPrefab, engine::Vec3::Zero(), engine::Quat::Identity()));
    }
    engine::GameObject* vfx = _vfx.Get();
    if (vfx == nullptr) {
        return;
    }
    const float angle = GetRuntime().GetRandom().Range(0.0f, kMaxVfxTurnDegrees);
    engine::Transform& transform = vfx->GetTransform();
    // The turn is added to the current rotation, not set in its place: from identity, turns of 50
    // and then 100 degrees leave the effect at 150.
    transform.SetRotation(transform.Rotation() *
                          engine::Quat::AngleAxis(angle, engine::Vec3::Forward()));
    if (auto* particles = vfx->GetComponent<engine::ParticleSystem>()) {
        particles->Play();
    }
}

}  // namespace Vesk::Brimholds::UI
