/*
 * Fills a SoundsConfig from one JSON object, field by field. Each key is required and goes through
 * a helper chosen by its kind: plain id, clip id or curve. The finished object is returned by
 * value.
 */
#include "game/Configs/SoundsConfig.h"

#include "game/Configs/ConfigReading.h"

namespace Vesk::Brimholds::Data {

SoundsConfig SoundsConfig::FromJson(const engine::JsonReader& reader) {
    SoundsConfig config;
    // The mixer names are read as plain ids, not clip ids, because they name groups to play
    // through and not sounds.
    config._mixerMain = RequiredId(reader, "MixerMain");
    config._mixerSfx = RequiredId(reader, "MixerSfx");
    config._mixerMusic = RequiredId(reader, "MixerMusic");
    config._ambient = RequiredClipId(reader, "Ambient");
    config._battleMusic = RequiredClipId(reader, "BattleMusic");
    // Music and effects have a curve each, so the same volume setting can give them different
    // levels.
    config._curveMultiplierMusic = RequiredCurve(reader, "CurveMultiplierMusic");
    config._curveMultiplierSound = RequiredCurve(reader, "CurveMultiplierSound");
    // A new clip needs its own line here besides the field and getter; without it the id would
    // silently stay empty.
    config._buttonClick = RequiredClipId(reader, "ButtonClick");
    config._arrowClick = RequiredClipId(reader, "ArrowClick");
    config._openScreen = RequiredClipId(reader, "OpenScreen");
    config._openWindow = RequiredClipId(reader, "OpenWindow");
    config._cardClick = RequiredClipId(reader, "CardClick");
    config._cardsAppear = RequiredClipId(reader, "CardsAppear");
    config._upgradeBtn = RequiredClipId(reader, "UpgradeBtn");
    config._rewardCell = RequiredClipId(reader, "RewardCell");
    config._animationEnd = RequiredClipId(reader, "AnimationEnd");
    config._receiveExp1 = RequiredClipId(reader, "ReceiveExp1");
    config._battleWin = RequiredClipId(reader, "BattleWin");
    config._battleLose = RequiredClipId(reader, "BattleLose");
    config._chestFall = RequiredClipId(reader, "ChestFall");
    config._chestThrowXP = RequiredClipId(reader, "ChestThrowXP");
    config._chestOpen = RequiredClipId(reader, "ChestOpen");
    config._chestDrop = RequiredClipId(reader, "ChestDrop");
    config._pointEnable = RequiredClipId(reader, "PointEnable");
    config._cloud = RequiredClipId(reader, "Cloud");
    return config;
}

}  // namespace Vesk::Brimholds::Data
