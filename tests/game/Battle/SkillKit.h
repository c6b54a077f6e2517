#pragma once
// Skills for fights on the battle field: each made from its shipped asset with the level values
// the test gives, owned at level 1, with the field's effect templates, its UI root when asked for,
// recorded battle sounds and scripted rolls. Also used by the battle benchmark.

#include "BattleField.h"
#include "game/Skills/SkillsWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace BattleTesting {

class SkillKit {
public:
    explicit SkillKit(BattleField& field, bool withUiRoot = false)
        : _world("", withUiRoot ? field.UIRoot() : engine::Ref<Vesk::Brimholds::UI::UIHandler>()) {
        _world.Relink([&field](const std::string& id) { return field.Effect(id); },
                      [sounds = _sounds](const std::string& clip) { sounds->push_back(clip); });
    }

    // A skill of the kind whose every level has value, the asset's fields patched with fields.
    [[nodiscard]] std::shared_ptr<skills_testing::Skills::ISkill> Make(
        skills_testing::Skills::SkillType kind, float value,
        const nlohmann::json& fields = nlohmann::json::object()) {
        return _world.Owned(skills_testing::SkillsWorld::ConfigWith(kind, value, fields));
    }
    [[nodiscard]] std::shared_ptr<skills_testing::Skills::ISkill> Make(
        skills_testing::Skills::SkillType kind, const std::vector<float>& values) {
        return _world.Owned(skills_testing::SkillsWorld::ConfigWith(kind, values));
    }
    // One level up, as a card does it.
    void LevelUp(skills_testing::Skills::ISkill& skill) { _world.levels->IncreaseLevel(skill); }

    [[nodiscard]] skills_testing::ScriptedRolls& Rolls() { return _world.rolls; }
    [[nodiscard]] const std::vector<std::string>& Sounds() const { return *_sounds; }

private:
    std::shared_ptr<std::vector<std::string>> _sounds =
        std::make_shared<std::vector<std::string>>();
    skills_testing::SkillsWorld _world;
};

}  // namespace BattleTesting
