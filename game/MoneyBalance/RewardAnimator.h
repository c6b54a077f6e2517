#pragma once
// The chest of the reward screen, a world object: the kind earned (one of four) drops in and
// lands with a hop; opened, it throws ten orbs per rewarded currency, 50 ms apart, each carrying
// (the currency's two latest wallet additions) / 10 to its counter, then shrinks away spinning.
// OnEndAnimation is raised once every orb has landed (at once when there are none). Game time.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "game/Skills/Currency/TypeResource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine
namespace Vesk::Brimholds::Data {
class GameBalance;
class SoundsConfig;
}  // namespace Vesk::Brimholds::Data
namespace Vesk::Vesk_Brimholds::Skills {
class IResourceController;
}

namespace Vesk {

class CurrencyViewBase;
class ExpirienceObject;
class SoundManager;

// One rewarded currency of the chest: its orb template, the counter its orbs fly to (may be
// null), the amount and the currency.
struct CurrencySettingsData {
    engine::Ref<ExpirienceObject> ExperienceObject;
    engine::Ref<CurrencyViewBase> ExpView;
    std::int32_t CurrencyCountObject = 0;
    Vesk::TypeResource TypeResource = Vesk::TypeResource::Gold;
};

class RewardAnimator final : public engine::Component {
public:
    static constexpr int kDelayBetweenRewardObj = 50;
    static constexpr float kDropHeight = 0.225f;

    // One chest kind: its body and its lid.
    struct PairModel {
        engine::Ref<engine::GameObject> Body;
        engine::Ref<engine::GameObject> Cap;
    };
    struct Parts {
        std::vector<PairModel> partChest;
        engine::Ref<engine::Transform> chestModel;
        engine::Ref<engine::Transform> chestCap;
        engine::Ref<engine::ParticleSystem> vfx;
        engine::Ref<engine::ParticleSystem> explosionVfx;
    };
    // One orb to throw.
    struct RewardAnimatorData {
        engine::Ref<Vesk::ExpirienceObject> ExpirienceObject;
        engine::Ref<CurrencyViewBase> ExpView;
        Vesk::TypeResource TypeResource;
    };

    RewardAnimator() = default;
    RewardAnimator(const RewardAnimator&) = delete;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Construct(std::shared_ptr<const Brimholds::Data::SoundsConfig> sounds,
                   SoundManager* soundManager,
                   std::shared_ptr<const Brimholds::Data::GameBalance> balance,
                   std::shared_ptr<Vesk_Brimholds::Skills::IResourceController> resourceController);

    // Queries.
    [[nodiscard]] engine::Event<>& OnEndAnimation() { return _onEndAnimation; }
    [[nodiscard]] int NumberChest() const { return _numberChest; }
    // Orbs thrown since the last Init.
    [[nodiscard]] const std::vector<engine::Ref<ExpirienceObject>>& AnimatedObjects() const {
        return _animatedObjs;
    }
    [[nodiscard]] bool IsAnimationRunning() const;
    // ExpObjectsCount copies of each currency's orb, currency by currency (shuffled when asked).
    [[nodiscard]] std::vector<RewardAnimatorData> ExpandCounts(bool isRandom);
    [[nodiscard]] float CalculateRewardForObject(Vesk::TypeResource typeResource) const;

    // Commands.
    void Init(int numberChest, std::vector<CurrencySettingsData> settings);
    // Shows only that chest kind, at rest where it was made.
    void Init(int numberChest);
    void SelectRareChest();
    // Drops the chest in; action runs once it has landed.
    void Fall(std::function<void()> action);
    void Open();
    void Hide();

protected:
    // Records the resting pose.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> SpawnRewardItems();
    engine::Task<> WaitForAnimationOver();
    void PlaySound(const std::string& clip) const;
    [[nodiscard]] int ExpObjectsCount() const;

    Parts _parts;
    engine::Sequence _sequence;
    int _numberChest = 0;
    std::vector<engine::Ref<ExpirienceObject>> _animatedObjs;
    engine::Vec3 _targetScaleChest{1.25f, 0.75f, 1.25f};
    engine::Vec3 _targetRotateChestCap{-160.0f, 0.0f, 0.0f};
    float _moveDuration = 0.8f;
    engine::Vec3 _initPos{};
    float _initScale = 1.0f;
    engine::Quat _initChestRot = engine::Quat::Identity();
    engine::Quat _initCapRot = engine::Quat::Identity();
    std::shared_ptr<const Brimholds::Data::SoundsConfig> _sounds;
    engine::Ref<SoundManager> _soundManager;
    std::shared_ptr<const Brimholds::Data::GameBalance> _balance;
    std::shared_ptr<Vesk_Brimholds::Skills::IResourceController> _resourceController;
    std::vector<CurrencySettingsData> _settings;
    engine::Event<> _onEndAnimation;
};

}  // namespace Vesk
