/*
 * Plays a reward chest in stages that the caller triggers: Init restores the pose recorded by
 * Awake, Fall drops the chest, and Open turns the cap and starts the orbs. From there it runs on
 * its own: SpawnRewardItems takes orbs from the pool one after another, then starts
 * WaitForAnimationOver and hides the chest, and the end event is raised once no orb is playing.
 * Fall, Open and Hide share _sequence, and each kills the one before it so that two stages do not
 * move the chest at once.
 */
#include "game/MoneyBalance/RewardAnimator.h"

#include "engine/async/Delay.h"
#include "engine/async/FrameWait.h"
#include "engine/audio/IHapticsBackend.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/SoundsConfig.h"
#include "game/HapticManager/HapticManager.h"
#include "game/MoneyBalance/ExpirienceObject.h"
#include "game/Pool/PoolManager.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/SoundManager/SoundManager.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Vesk {

namespace {

constexpr float kSpread = 0.3f;
constexpr float kSpawnHeight = 1.5f;
constexpr float kHopPower = 2.0f;
constexpr float kHopSeconds = 0.3f;
constexpr float kTurnSeconds = 0.15f;
constexpr float kSquashSeconds = 0.25f;
constexpr float kOpenSeconds = 0.2f;
constexpr float kHideSeconds = 1.0f;
// Degrees: a half turn, give or take 10.
constexpr float kMinTurn = 170.0f;
constexpr float kMaxTurn = 190.0f;

}  // namespace

void RewardAnimator::Construct(
    std::shared_ptr<const Brimholds::Data::SoundsConfig> sounds, SoundManager* soundManager,
    std::shared_ptr<const Brimholds::Data::GameBalance> balance,
    std::shared_ptr<Vesk_Brimholds::Skills::IResourceController> resourceController) {
    _sounds = std::move(sounds);
    _soundManager = soundManager;
    _balance = std::move(balance);
    _resourceController = std::move(resourceController);
}

bool RewardAnimator::IsAnimationRunning() const {
    // The reference to a destroyed orb is empty and counts as finished, so it cannot hold the end
    // event back.
    return std::ranges::any_of(_animatedObjs, [](const engine::Ref<ExpirienceObject>& orb) {
        return orb && orb->IsAnimationPlaying();
    });
}

std::vector<RewardAnimator::RewardAnimatorData> RewardAnimator::ExpandCounts(bool isRandom) {
    std::vector<RewardAnimatorData> orbs;
    // Each setting gets the same number of orbs, in groups: settings A and B with 3 copies give A
    // A A B B B.
    const int copies = ExpObjectsCount();
    for (const CurrencySettingsData& setting : _settings) {
        for (int i = 0; i < copies; ++i) {
            orbs.push_back({setting.ExperienceObject, setting.ExpView, setting.TypeResource});
        }
    }
    if (isRandom) {
        engine::Random& random = GetRuntime().GetRandom();
        // A Fisher-Yates shuffle: going down from the end, each place swaps with a random one at
        // or before it. The integer Range has to leave out its upper bound here, as index i would
        // lie past the end on the first step.
        for (std::size_t i = orbs.size(); i > 1; --i) {
            std::swap(orbs[i - 1],
                      orbs[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
        }
    }
    return orbs;
}

float RewardAnimator::CalculateRewardForObject(Vesk::TypeResource typeResource) const {
    if (!_resourceController) {
        return 0.0f;
    }
    const std::vector<std::int32_t> latest =
        _resourceController->GetLastAddedValue(typeResource, 2);
    // Turned into a float before the division so that fractions survive: 7 and 5 over 8 orbs give
    // 1.5 each, and no values give 0. With a count of zero ExpandCounts returns no orbs, so
    // SpawnRewardItems does not get here.
    const auto sum = static_cast<float>(std::accumulate(latest.begin(), latest.end(), 0));
    return sum / static_cast<float>(ExpObjectsCount());
}

void RewardAnimator::Init(int numberChest, std::vector<CurrencySettingsData> settings) {
    _settings = std::move(settings);
    Init(numberChest);
}

void RewardAnimator::Init(int numberChest) {
    _numberChest = numberChest;
    SelectRareChest();
    if (engine::Transform* chest = _parts.chestModel.Get()) {
        chest->SetLocalPosition(_initPos);
        chest->SetLocalScale(engine::Vec3::One() * _initScale);
        chest->SetLocalRotation(_initChestRot);
    }
    if (engine::Transform* cap = _parts.chestCap.Get()) {
        cap->SetLocalRotation(_initCapRot);
    }
    _animatedObjs.clear();
}

void RewardAnimator::SelectRareChest() {
    for (std::size_t i = 0; i < _parts.partChest.size(); ++i) {
        // A number outside the list, negative ones included, hides every set.
        const bool shown = static_cast<int>(i) == _numberChest;
        for (const engine::Ref<engine::GameObject>* part :
             {&_parts.partChest[i].Body, &_parts.partChest[i].Cap}) {
            if (engine::GameObject* live = part->Get()) {
                live->SetActive(shown);
            }
        }
    }
}

void RewardAnimator::Fall(std::function<void()> action) {
    engine::Transform* chest = _parts.chestModel.Get();
    // Without a chest model the call ends here and action is not run.
    if (chest == nullptr) {
        return;
    }
    engine::Random& random = GetRuntime().GetRandom();
    // Only x and z are used below, so the chest hops up to 1 unit sideways and comes down at the
    // same height.
    const engine::Vec3 point = random.InsideUnitSphere();
    const float angle = random.Range(kMinTurn, kMaxTurn);
    if (_sounds) {
        PlaySound(_sounds->ChestFall());
    }
    _sequence.Kill();
    // The callbacks run later, when the animator may be gone, so they hold a Ref and test it.
    const engine::Ref<RewardAnimator> self(this);
    _sequence = GetRuntime().Tweens().CreateSequence();
    // After the fall of _moveDuration, the hop, turn and squash start together. The squash is the
    // longest: two Yoyo loops of 0.25 s take 0.5 s and bring the scale back, against 0.3 s and
    // 0.15 s, so action runs 0.5 s after the chest hits the ground.
    _sequence
        .Append(engine::MoveLocal(*chest, {0.0f, kDropHeight, 0.0f}, _moveDuration)
                    .SetEase(engine::Ease::Linear))
        .AppendCallback([self] {
            RewardAnimator* live = self.Get();
            if (live == nullptr) {
                return;
            }
            if (engine::ParticleSystem* burst = live->_parts.explosionVfx.Get()) {
                burst->Play();
            }
            if (live->_sounds) {
                live->PlaySound(live->_sounds->ChestDrop());
            }
            if (HapticManager* haptics = HapticManager::Instance(live->GetRuntime())) {
                haptics->PlayLightHaptic(engine::HapticPreset::LightImpact);
            }
        })
        .Append(
            engine::JumpLocal(*chest, {point.x, kDropHeight, point.z}, kHopPower, 1, kHopSeconds)
                .SetEase(engine::Ease::Linear))
        .Join(engine::RotateLocal(*chest, engine::Quat::Euler({0.0f, angle, 0.0f}), kTurnSeconds)
                  .SetEase(engine::Ease::Linear))
        .Join(engine::Scale(*chest, _targetScaleChest, kSquashSeconds)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(2, engine::LoopType::Yoyo))
        .AppendCallback([action = std::move(action)] {
            if (action) {
                action();
            }
        })
        .SetLink(GetGameObject());
}

void RewardAnimator::Open() {
    _sequence.Kill();
    if (_sounds) {
        PlaySound(_sounds->ChestOpen());
    }
    const engine::Ref<RewardAnimator> self(this);
    _sequence = GetRuntime().Tweens().CreateSequence();
    _sequence.AppendCallback([self] {
        if (RewardAnimator* live = self.Get(); live && live->_parts.vfx) {
            live->_parts.vfx->Play();
        }
    });
    // With no cap this step is left out and the orbs follow at once.
    if (engine::Transform* cap = _parts.chestCap.Get()) {
        _sequence.Append(
            engine::RotateLocal(*cap, engine::Quat::Euler(_targetRotateChestCap), kOpenSeconds)
                .SetEase(engine::Ease::Linear));
    }
    _sequence
        .AppendCallback([self] {
            RewardAnimator* live = self.Get();
            if (live == nullptr) {
                return;
            }
            if (live->_sounds) {
                live->PlaySound(live->_sounds->ChestThrowXP());
            }
            // The coroutine uses this object after its waits, so it is tied to the component's
            // lifetime.
            live->SpawnRewardItems().WithCancellation(live->LifetimeToken()).Forget();
        })
        .SetLink(GetGameObject());
}

void RewardAnimator::Hide() {
    if (engine::ParticleSystem* vfx = _parts.vfx.Get()) {
        vfx->Stop();
    }
    _sequence.Kill();
    // The chest shrinks to nothing in 1 s while making two full turns (720 degrees). InBack first
    // pulls slightly the other way, so it swells a little before it shrinks.
    engine::Transform* chest = _parts.chestModel.Get();
    if (chest == nullptr) {
        return;
    }
    (void)engine::Scale(*chest, 0.0f, kHideSeconds).SetEase(engine::Ease::InBack);
    (void)engine::RotateLocalBy(*chest, {0.0f, 720.0f, 0.0f}, kHideSeconds)
        .SetEase(engine::Ease::InBack);
}

void RewardAnimator::Awake() {
    if (const engine::Transform* chest = _parts.chestModel.Get()) {
        _initPos = chest->LocalPosition();
        // One axis is enough, since Init puts the scale back uniformly.
        _initScale = chest->LocalScale().x;
        _initChestRot = chest->LocalRotation();
    }
    if (const engine::Transform* cap = _parts.chestCap.Get()) {
        _initCapRot = cap->LocalRotation();
    }
}

void RewardAnimator::OnDestroy() {
    _sequence.Kill();
}

engine::Task<> RewardAnimator::SpawnRewardItems() {
    engine::Random& random = GetRuntime().GetRandom();
    const engine::Transform* chest = _parts.chestModel.Get();
    const engine::Vec3 origin = chest != nullptr ? chest->Position() : GetTransform().Position();
    // The list is built once and lives across the waits until the loop ends, so a change of
    // _settings meanwhile does not affect it.
    for (const RewardAnimatorData& data : ExpandCounts(false)) {
        const ExpirienceObject* templ = data.ExpirienceObject.Get();
        if (templ == nullptr) {
            continue;
        }
        // A chest at height 0 throws from 1.5, and the orb then has to be no higher than twice
        // that, 3, before it rests.
        const engine::Vec3 at = origin + engine::Vec3{random.Range(-kSpread, kSpread), kSpawnHeight,
                                                      random.Range(-kSpread, kSpread)};
        ExpirienceObject& orb = PoolManager::GetPool(*templ, at);
        _animatedObjs.emplace_back(&orb);
        orb.Init(data.ExpView.Get(), CalculateRewardForObject(data.TypeResource));
        // The wait also follows the last orb, so the chest starts to hide one delay after it.
        co_await engine::DelayMs(GetRuntime().Tasks(), kDelayBetweenRewardObj);
    }
    // Started only when the orbs are all out; otherwise one that landed before the next was thrown
    // could end the wait too soon.
    WaitForAnimationOver().WithCancellation(LifetimeToken()).Forget();
    Hide();
}

engine::Task<> RewardAnimator::WaitForAnimationOver() {
    // Checked once a frame; with no orbs the event is raised without waiting.
    while (IsAnimationRunning()) {
        co_await engine::NextFrame(GetRuntime().Tasks());
    }
    _onEndAnimation.Invoke();
}

void RewardAnimator::PlaySound(const std::string& clip) const {
    if (SoundManager* sound = _soundManager.Get()) {
        (void)sound->PlaySound(clip, false, 1.0f);
    }
}

int RewardAnimator::ExpObjectsCount() const {
    // Falls back to one orb per setting when the balance or its round reward is missing.
    if (_balance && _balance->RoundReward()) {
        return _balance->RoundReward()->ExpObjectsCount();
    }
    return 1;
}

}  // namespace Vesk
