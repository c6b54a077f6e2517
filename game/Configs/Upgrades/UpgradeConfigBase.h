#pragma once
// A battle-upgrade card: its kind, title and the chance in percent that it is offered. A card
// whose UpgradeType is Skill is a SkillUpgradeCardConfig; any other card is a plain one.

#include "engine/resources/JsonReader.h"
#include "game/Configs/UpgradeType.h"

#include <memory>
#include <string>

namespace Vesk::Brimholds::Data {

class UpgradeConfigBase {
public:
    // A plain card with no kind, no title and chance 100.
    UpgradeConfigBase() = default;
    virtual ~UpgradeConfigBase() = default;
    // The card class its UpgradeType names ("Skill", or no field for a plain card).
    [[nodiscard]] static std::shared_ptr<UpgradeConfigBase> Create(
        const engine::JsonReader& reader);

    // Value 0 (no member) for a plain card.
    [[nodiscard]] Data::UpgradeType UpgradeType() const { return _upgradeType; }
    [[nodiscard]] const std::string& Tittle() const { return _tittle; }
    [[nodiscard]] float Chance() const { return _chance; }
    // A new instance of the same card (offers hand out copies of the asset).
    [[nodiscard]] virtual std::shared_ptr<UpgradeConfigBase> Clone() const;

protected:
    UpgradeConfigBase(const engine::JsonReader& reader, Data::UpgradeType upgradeType);
    UpgradeConfigBase(const UpgradeConfigBase&) = default;
    UpgradeConfigBase& operator=(const UpgradeConfigBase&) = default;

private:
    Data::UpgradeType _upgradeType{};
    std::string _tittle;
    float _chance = 100.0f;
};

}  // namespace Vesk::Brimholds::Data
