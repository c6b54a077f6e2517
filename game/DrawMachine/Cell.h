#pragma once
// One draw reel: its slots travel from the right end towards the left end (on a vertical reel,
// from the top down) at a random speed in scaled time, the one leaving the left end comes back at
// the right end with the next entry, and the entry nearest the centre when the motion ends wins.
// The travel advances in fixed sub-steps of game time and the reel draws from a random stream of
// its own, so a seed gives the same results at any frame rate. At the result the winner settles
// on the centre, its neighbours moving with it and dimmed.

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/DrawMachine/Slot.h"
#include "game/Unit/UnitConfig.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vesk::DrawMechanic {

class Cell final : public engine::Component {
public:
    static constexpr float kDefaultTimeResult = 1.0f;
    // The longest sub-step of the travel, in seconds of scaled time.
    static constexpr float kTravelStep = 1.0f / 240.0f;
    // How far the entries that did not win fade during the result phase.
    static constexpr float kDimmedAlpha = 0.3f;

    // The reel's scene data.
    struct Parts {
        engine::Ref<engine::Image> imageLight;
        engine::Ref<engine::RectTransform> leftBorder;
        engine::Ref<engine::RectTransform> rightBorder;
        engine::AnimationCurve speedCurve;
        engine::AnimationCurve curveScaleCellX;
        engine::AnimationCurve curveScaleCellY;
        engine::AnimationCurve curveScaleResult;
        // UI units per second.
        float speedMove = 0.0f;
        // Seconds of scaled time.
        float totalTime = 0.0f;
        float timeResult = kDefaultTimeResult;
        std::vector<engine::Ref<Slot>> slots;
    };

    Cell() = default;
    // A clone takes the scene data (re-pointed into its tree) and starts idle.
    Cell(const Cell& other);

protected:
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

public:
    // Queries.
    // Index in the reel's list of the next entry to put on a slot.
    [[nodiscard]] int LastIndexSlot() const { return _lastIndexSlot; }
    // The slot the last spin stopped on; null before the first result.
    [[nodiscard]] const engine::Ref<Slot>& CurrentSlot() const { return _currentSlot; }
    [[nodiscard]] const std::vector<engine::Ref<Slot>>& Slots() const { return _parts.slots; }
    // The slot nearest the centre; the earlier one on equal distances.
    [[nodiscard]] engine::Ref<Slot> GetSlot(engine::Vec2 centre) const;
    // Raised once per spin, when it has ended.
    [[nodiscard]] engine::Event<Cell&>& OnResult() { return _onResult; }

    // Commands.
    // A reel needs its light, both ends and at least two live slots; throws std::invalid_argument
    // naming what is missing. The reel's random stream is named after its object.
    void SetParts(Parts parts);
    // Copies the entries and, from a first entry drawn at random, shows the entries in order on
    // the slots (cycling), spread over the whole reel. An empty list throws
    // std::invalid_argument.
    void Setup(const std::vector<std::shared_ptr<UnitConfig>>& configs);
    // Starts a spin after delay seconds of scaled time, at a speed of 1 to 4 times speedMove.
    void Spin(float delay);
    // Stops the running spin without a result.
    void Stop();
    void TurnLight(bool turnOn, engine::Colour color);
    // Slot i at i × step of the way from the left end to the right end (clamped), scale 1, not
    // dimmed.
    void ResetTransform(float step);
    // The slot takes the next entry and sits at pos, lowered by t.
    void ResetSlot(engine::Vec2 pos, Slot& slot, float t);

private:
    void SetLastIndexSlot(int value);
    void ShowNextEntry(Slot& slot);
    // Moves every slot step towards the left end, recycling the ones that pass it.
    void Travel(float step, engine::Vec2 left, engine::Vec2 right);
    engine::Task<> SpinRoutine(float delay, float speed, engine::CancellationToken token);

    Parts _parts;
    std::vector<std::shared_ptr<UnitConfig>> _configs;
    int _lastIndexSlot = 0;
    engine::Random _random;
    std::optional<engine::CancellationTokenSource> _spin;
    engine::Ref<Slot> _currentSlot;
    engine::Event<Cell&> _onResult;
};

}  // namespace Vesk::DrawMechanic
