#pragma once
// The designer data every skill kind shares: its id (`UId`, the decimal value of its kind),
// category, the unit hook it is triggered on, pictures, texts and stat rows. Row 0 carries the
// level value: for a skill of level L it is Stats[0].ValuesForLevel[L − 1], so every row holds a
// value for each level up to kMaxLevel. Each kind's config class derives from it and builds its
// kind's skill (GetImplementation).

#include "engine/resources/JsonReader.h"
#include "game/Skills/ISkillConfig.h"
#include "game/Skills/SkillCategoryType.h"
#include "game/Skills/SkillTriggerType.h"
#include "game/Skills/SkillType.h"
#include "game/Skills/StatDescriptionData.h"

#include <memory>
#include <string>
#include <vector>

namespace Vesk::Vesk_Brimholds::Skills {

class SkillConfigBase : public ISkillConfig {
public:
    // Skills are bought and drawn up to this level.
    static constexpr int kMaxLevel = 5;

    ~SkillConfigBase() override = default;
    // The config class of the kind named by "SkillType".
    [[nodiscard]] static std::shared_ptr<SkillConfigBase> Create(const engine::JsonReader& reader);

    [[nodiscard]] const std::string& UId() const { return _uniqueId; }
    [[nodiscard]] SkillCategoryType SpellCategoryType() const { return _spellCategoryType; }
    [[nodiscard]] SkillTriggerType SpellTriggerType() const { return _spellTriggerType; }
    [[nodiscard]] Skills::SkillType SkillType() const { return _spellType; }
    [[nodiscard]] const std::string& RectangleIcon() const { return _rectangleIcon; }
    [[nodiscard]] const std::string& CircleIcon() const { return _circleIcon; }
    [[nodiscard]] const std::string& CircleBattleStatusIcon() const {
        return _circleBattleStatusIcon;
    }
    [[nodiscard]] const std::string& SpellName() const { return _spellName; }
    [[nodiscard]] const std::string& Description() const { return _description; }
    [[nodiscard]] const std::vector<StatDescriptionData>& Stats() const { return _stats; }
    [[nodiscard]] const std::vector<StatDescriptionData>& GetStats() const { return _stats; }
    // Stats[0].ValuesForLevel[level − 1]. Throws std::out_of_range naming the kind and the level
    // at level 0 or below, or past the row.
    [[nodiscard]] float LevelValue(int level) const;
    // No kind has a cooldown: throws Utility::NotImplementedError.
    [[nodiscard]] virtual float GetCooldown() const;

protected:
    // A config of this kind with the other fields empty.
    explicit SkillConfigBase(Skills::SkillType kind);
    // Reads and checks the shared fields of a config of this kind: "SkillType" must name it,
    // "UId" must be its decimal value, a kind with a unit hook must carry the hook's trigger, and
    // every stat row holds kMaxLevel values or more.
    SkillConfigBase(const engine::JsonReader& reader, Skills::SkillType kind);
    SkillConfigBase(const SkillConfigBase&) = default;
    SkillConfigBase& operator=(const SkillConfigBase&) = default;

private:
    std::string _uniqueId;
    SkillCategoryType _spellCategoryType = SkillCategoryType::General;
    SkillTriggerType _spellTriggerType = SkillTriggerType::OnCrit;
    Skills::SkillType _spellType;
    std::string _rectangleIcon;
    std::string _circleIcon;
    std::string _circleBattleStatusIcon;
    std::string _spellName;
    std::string _description;
    std::vector<StatDescriptionData> _stats;
};

}  // namespace Vesk::Vesk_Brimholds::Skills
