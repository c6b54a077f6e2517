/*
 * Keeps the sound set as plain ids and two curves, with no audio object or playback of its own.
 * FromJson fills the private fields in one pass, and the rest of the program reads them through
 * const getters. Code that plays a sound takes the id from here and looks the clip up elsewhere.
 */
#pragma once
// The game's sound set: the three mixer groups by name, the ambient and battle loops, the curves
// from a 0..1 volume setting to a mixer level in dB, and the effect clips of the interface and
// the reward screens. Clips are ids of synthesised clips.

#include "engine/resources/JsonReader.h"
#include "engine/tween/AnimationCurve.h"

#include <string>

namespace Vesk::Brimholds::Data {

// There are no setters, so a loaded set changes only when a whole config is assigned over it.
class SoundsConfig {
public:
    // Leaves every id an empty string and both curves default-built; FromJson starts from this
    // state and then overwrites each field.
    SoundsConfig() = default;
    [[nodiscard]] static SoundsConfig FromJson(const engine::JsonReader& reader);

    // This getter and those below return references into the config, so they last only as long as
    // it does; copy the string to keep it longer.
    [[nodiscard]] const std::string& MixerMain() const { return _mixerMain; }
    [[nodiscard]] const std::string& MixerSfx() const { return _mixerSfx; }
    [[nodiscard]] const std::string& MixerMusic() const { return _mixerMusic; }
    [[nodiscard]] const std::string& Ambient() const { return _ambient; }
    [[nodiscard]] const std::string& BattleMusic() const { return _battleMusic; }
    // Hands out the curve itself and not a level; the caller evaluates it at the current music
    // setting.
    [[nodiscard]] const engine::AnimationCurve& CurveMultiplierMusic() const {
        return _curveMultiplierMusic;
    }
    [[nodiscard]] const engine::AnimationCurve& CurveMultiplierSound() const {
        return _curveMultiplierSound;
    }
    [[nodiscard]] const std::string& ButtonClick() const { return _buttonClick; }
    [[nodiscard]] const std::string& ArrowClick() const { return _arrowClick; }
    [[nodiscard]] const std::string& OpenScreen() const { return _openScreen; }
    [[nodiscard]] const std::string& OpenWindow() const { return _openWindow; }
    [[nodiscard]] const std::string& CardClick() const { return _cardClick; }
    [[nodiscard]] const std::string& CardsAppear() const { return _cardsAppear; }
    [[nodiscard]] const std::string& UpgradeBtn() const { return _upgradeBtn; }
    [[nodiscard]] const std::string& RewardCell() const { return _rewardCell; }
    [[nodiscard]] const std::string& AnimationEnd() const { return _animationEnd; }
    [[nodiscard]] const std::string& ReceiveExp1() const { return _receiveExp1; }
    [[nodiscard]] const std::string& BattleWin() const { return _battleWin; }
    [[nodiscard]] const std::string& BattleLose() const { return _battleLose; }
    [[nodiscard]] const std::string& ChestFall() const { return _chestFall; }
    [[nodiscard]] const std::string& ChestThrowXP() const { return _chestThrowXP; }
    [[nodiscard]] const std::string& ChestOpen() const { return _chestOpen; }
    [[nodiscard]] const std::string& ChestDrop() const { return _chestDrop; }
    [[nodiscard]] const std::string& PointEnable() const { return _pointEnable; }
    [[nodiscard]] const std::string& Cloud() const { return _cloud; }

private:
    // The three mixer ids name groups, while the strings from _ambient on are clip ids; both are
    // std::string, so the compiler won't catch one passed for the other.
    std::string _mixerMain;
    std::string _mixerSfx;
    std::string _mixerMusic;
    std::string _ambient;
    std::string _battleMusic;
    engine::AnimationCurve _curveMultiplierMusic;
    engine::AnimationCurve _curveMultiplierSound;
    std::string _buttonClick;
    std::string _arrowClick;
    std::string _openScreen;
    std::string _openWindow;
    std::string _cardClick;
    std::string _cardsAppear;
    std::string _upgradeBtn;
    std::string _rewardCell;
    std::string _animationEnd;
    std::string _receiveExp1;
    std::string _battleWin;
    std::string _battleLose;
    std::string _chestFall;
    std::string _chestThrowXP;
    std::string _chestOpen;
    std::string _chestDrop;
    std::string _pointEnable;
    std::string _cloud;
};

}  // namespace Vesk::Brimholds::Data
