#include "game/Configs/SoundsConfig.h"

#include "game/Configs/ConfigReading.h"

namespace Vesk::Brimholds::Data {

SoundsConfig SoundsConfig::FromJson(const engine::JsonReader& reader) {
    SoundsConfig config;
    config._mixerMain = RequiredId(reader, "MixerMain");
    config._mixerSfx = RequiredId(reader, "MixerSfx");
    config._mixerMusic = RequiredId(reader, "MixerMusic");
    config._ambient = RequiredId(reader, "Ambient");
    config._battleMusic = RequiredId(reader, "BattleMusic");
    config._curveMultiplierMusic = RequiredCurve(reader, "CurveMultiplierMusic");
    config._curveMultiplierSound = RequiredCurve(reader, "CurveMultiplierSound");
    config._buttonClick = RequiredId(reader, "ButtonClick");
    config._arrowClick = RequiredId(reader, "ArrowClick");
    config._openScreen = RequiredId(reader, "OpenScreen");
    config._openWindow = RequiredId(reader, "OpenWindow");
    config._cardClick = RequiredId(reader, "CardClick");
    config._cardsAppear = RequiredId(reader, "CardsAppear");
    config._upgradeBtn = RequiredId(reader, "UpgradeBtn");
    config._rewardCell = RequiredId(reader, "RewardCell");
    config._animationEnd = RequiredId(reader, "AnimationEnd");
    config._receiveExp1 = RequiredId(reader, "ReceiveExp1");
    config._battleWin = RequiredId(reader, "BattleWin");
    config._battleLose = RequiredId(reader, "BattleLose");
    config._chestFall = RequiredId(reader, "ChestFall");
    config._chestThrowXP = RequiredId(reader, "ChestThrowXP");
    config._chestOpen = RequiredId(reader, "ChestOpen");
    config._chestDrop = RequiredId(reader, "ChestDrop");
    config._pointEnable = RequiredId(reader, "PointEnable");
    config._cloud = RequiredId(reader, "Cloud");
    return config;
}

}  // namespace Vesk::Brimholds::Data
