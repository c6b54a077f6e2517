#pragma once
// Skills for fights on the battle field: each made from its shipped asset with the level values
// the caller gives, owned at level 1 over a skills record in memory, with the field's effect
// templates, its UI root when asked for, recorded battle sounds, and rolls from a script (or from
// the field's seeded random). Also used by the battle benchmark, so it needs no test framework.

#include "../Skills/SkillAssets.h"
#include "BattleField.h"

#include <memory>
#include <string>
#include <vector>

#include "game/Skills/ISkill.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillFactory.h"
#include "game/Skills/SkillManager.h"
#include "game/Targeting/PercentageCalculator.h"
#include "game/Unit/Unit.h"

namespace BattleTesting {

class SkillKit {
public:
    enum class Rolls { Scripted, Seeded };

    explicit SkillKit(BattleField& field, bool withUiRoot = false, Rolls rolls = Rolls::Scripted) {
        Vesk::SkillEffectLinks links;
        links.Effect = [&field](const std::string& id) { return field.Effect(id); };
        links.PlayBattleSound = [sounds = _sounds](const std::string& clip) {
            sounds->push_back(clip);
        };
        if (rolls == Rolls::Scripted) {
            links.Roll = _rolls.Roll();
        } else {
            links.Roll = [&random = field.Runtime().GetRandom()](float percent) {
                return Vesk::PercentageCalculator::CalculateChanceResponce(random, percent);
            };
        }
        _factory = std::make_shared<skills_testing::Skills::SkillFactory>(
            _owned, _levels,
            withUiRoot ? field.UIRoot() : engine::Ref<Vesk::Brimholds::UI::UIHandler>(),
            std::move(links));
    }

    // A skill of the kind whose every level has value, the asset's fields patched with fields.
    [[nodiscard]] std::shared_ptr<skills_testing::Skills::ISkill> Make(
        skills_testing::Skills::SkillType kind, float value,
        const nlohmann::json& fields = nlohmann::json::object()) {
        return Owned(skills_testing::ConfigWith(kind, value, fields));
    }
    [[nodiscard]] std::shared_ptr<skills_testing::Skills::ISkill> Make(
        skills_testing::Skills::SkillType kind, const std::vector<float>& values) {
        return Owned(skills_testing::ConfigWith(kind, values));
    }
    // A skill of the kind as shipped.
    [[nodiscard]] std::shared_ptr<skills_testing::Skills::ISkill> MakeShipped(
        skills_testing::Skills::SkillType kind) {
        return Owned(skills_testing::ShippedConfig(kind));
    }
    // One level up, as a card does it.
    void LevelUp(skills_testing::Skills::ISkill& skill) { _levels->IncreaseLevel(skill); }

    [[nodiscard]] skills_testing::ScriptedRolls& Rolls() { return _rolls; }
    [[nodiscard]] const std::vector<std::string>& Sounds() const { return *_sounds; }

private:
    // Owned at level 1; a second card of a kind raises that kind's level instead.
    std::shared_ptr<skills_testing::Skills::ISkill> Owned(
        const std::shared_ptr<skills_testing::Skills::SkillConfigBase>& config) {
        std::shared_ptr<skills_testing::Skills::ISkill> skill = _factory->Create(config);
        _owned->AddOpenSkill(*skill);
        return skill;
    }

    std::shared_ptr<std::vector<std::string>> _sounds =
        std::make_shared<std::vector<std::string>>();
    skills_testing::ScriptedRolls _rolls;
    std::shared_ptr<skills_testing::MemorySkillSaver> _saver =
        std::make_shared<skills_testing::MemorySkillSaver>();
    std::shared_ptr<skills_testing::Skills::LevelSkillManager> _levels =
        std::make_shared<skills_testing::Skills::LevelSkillManager>(_saver);
    std::shared_ptr<skills_testing::Skills::OpenSkillManager> _owned =
        std::make_shared<skills_testing::Skills::OpenSkillManager>(
            _saver, _levels, std::make_shared<skills_testing::Skills::SkillManager>());
    std::shared_ptr<skills_testing::Skills::SkillFactory> _factory;
};

}  // namespace BattleTesting
