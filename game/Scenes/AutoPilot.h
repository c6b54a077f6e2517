#pragma once
// Plays the game with a player's taps when nobody can (headless and screenshot runs): pointer
// input at the middle of what a player would tap, through a pointer injector, at most one
// gesture every 0.3 s of unscaled time, and only on what is shown and takes taps. Its duties:
//   Draws:   the draw machine's button whenever it is free and the battle gold covers the price;
//   Screens: the lobby's battle button, the first cards of the pick (as many as a battle needs,
//            others deselected) and its continue, the win or lose panel's continue once it has
//            come in, the chest's key dragged onto its lock, the unlock card, the era
//            transition's continue once it has come in.
// The scene holds it with no duty; unattended runs give it both. Tests give it the draws and
// pass the screens themselves.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerInjector.h"

#include <memory>

namespace engine {
class Button;
}
namespace Vesk {
class KeyLockElement;
namespace DrawMechanic {
class SpinMachine;
}
namespace Utility {
class RoundDataManager;
}
}  // namespace Vesk
namespace Vesk::Brimholds::Data {
class GameBalance;
}
namespace Vesk::Brimholds::UI {
class PickUnitsPanel;
class StartPanel;
class UnlockUnitCard;
}  // namespace Vesk::Brimholds::UI

namespace Vesk::Scenes {

class AutoPilot final : public engine::Component {
public:
    static constexpr double kTapInterval = 0.3;
    static constexpr int kDragFrames = 6;

    enum Duty : unsigned { kNone = 0, kDraws = 1, kScreens = 2, kAll = kDraws | kScreens };

    struct Parts {
        engine::Ref<Brimholds::UI::StartPanel> lobby;
        engine::Ref<engine::Button> battleButton;
        engine::Ref<Brimholds::UI::PickUnitsPanel> pick;
        engine::Ref<engine::Button> pickContinue;
        engine::Ref<DrawMechanic::SpinMachine> drawMachine;
        engine::Ref<engine::Button> drawButton;
        engine::Ref<engine::Button> winContinue;
        engine::Ref<engine::Button> loseContinue;
        engine::Ref<KeyLockElement> keyLock;
        engine::Ref<engine::GameObject> key;
        engine::Ref<engine::GameObject> lock;
        engine::Ref<Brimholds::UI::UnlockUnitCard> unlockCard;
        engine::Ref<engine::Button> transitionContinue;
    };
    struct Dependencies {
        std::shared_ptr<const Brimholds::Data::GameBalance> balance;
        std::shared_ptr<const Utility::RoundDataManager> roundManager;
    };

    AutoPilot() = default;
    AutoPilot(const AutoPilot&) = delete;

    // Scene data.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Construct(Dependencies dependencies) { _deps = std::move(dependencies); }

    // Queries.
    [[nodiscard]] unsigned Duties() const { return _duties; }
    // Draw taps over the whole run.
    [[nodiscard]] int DrawTaps() const { return _drawTaps; }

    void SetDuties(unsigned duties) { _duties = duties; }

protected:
    void Awake() override;
    void Update() override;

private:
    // The one gesture due now, if any; true when one was given.
    bool TapScreens();
    bool TapDraw();
    bool TapPick();
    void Tap(const engine::GameObject& node);
    [[nodiscard]] static bool Tappable(const engine::Button* button);
    // Shown, taking taps and fully popped in.
    [[nodiscard]] static bool CameIn(const engine::Button* button);

    Parts _parts;
    Dependencies _deps;
    std::unique_ptr<engine::PointerInjector> _pointer;
    unsigned _duties = kNone;
    double _lastGesture = -kTapInterval;
    int _drawTaps = 0;
};

}  // namespace Vesk::Scenes
