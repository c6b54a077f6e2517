#pragma once
// Skill configs and rolls for tests and benchmarks, without a test framework or a save file: a
// kind's shipped asset with the level values the caller gives, chance rolls from a script, and a
// skills record kept in memory.

#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/JsonReader.h"
#include "game/Skills/ISkillSaver.h"
#include "game/Skills/SkillConfigBase.h"
#include "game/Skills/SkillType.h"
#include "game/Utility/EnumMembers.h"

namespace skills_testing {

namespace Skills = Vesk::Vesk_Brimholds::Skills;

// The kind's shipped asset with the given fields replaced.
inline std::shared_ptr<Skills::SkillConfigBase> ShippedConfig(
    Skills::SkillType kind, const nlohmann::json& fields = nlohmann::json::object()) {
    const std::string name = "skills/" + Vesk::Utility::EnumText(kind) + ".json";
    std::ifstream file(std::filesystem::path(BRIMHOLDS_ASSETS_DIR) / name);
    nlohmann::json asset = nlohmann::json::parse(file);
    asset.merge_patch(fields);
    return Skills::SkillConfigBase::Create(engine::JsonReader(asset, name));
}
// The same with one value per level.
inline std::shared_ptr<Skills::SkillConfigBase> ConfigWith(
    Skills::SkillType kind, const std::vector<float>& values,
    nlohmann::json fields = nlohmann::json::object()) {
    const std::string name = "skills/" + Vesk::Utility::EnumText(kind) + ".json";
    std::ifstream file(std::filesystem::path(BRIMHOLDS_ASSETS_DIR) / name);
    nlohmann::json stats = nlohmann::json::parse(file)["Stats"];
    stats[0]["ValuesForLevel"] = values;
    fields["Stats"] = stats;
    return ShippedConfig(kind, fields);
}
// The same with every level at value.
inline std::shared_ptr<Skills::SkillConfigBase> ConfigWith(
    Skills::SkillType kind, float value, const nlohmann::json& fields = nlohmann::json::object()) {
    return ConfigWith(kind, std::vector<float>(Skills::SkillConfigBase::kMaxLevel, value), fields);
}

// A skills record in memory.
class MemorySkillSaver final : public Skills::ISkillSaver {
public:
    [[nodiscard]] std::vector<Skills::SkillSaveData> LoadSkills() override { return record; }
    void SaveSkills(const std::vector<Skills::SkillSaveData>& spells) override { record = spells; }

    std::vector<Skills::SkillSaveData> record;
};

// Chance rolls answered from a script, in order; past its end every roll fails. Keeps the
// chances asked.
class ScriptedRolls {
public:
    void Script(std::initializer_list<bool> results) {
        _results->insert(_results->end(), results.begin(), results.end());
    }
    [[nodiscard]] const std::vector<float>& Asked() const { return *_asked; }
    [[nodiscard]] std::size_t Left() const { return _results->size(); }

    [[nodiscard]] std::function<bool(float)> Roll() const {
        return [results = _results, asked = _asked](float percent) {
            asked->push_back(percent);
            if (results->empty()) {
                return false;
            }
            const bool result = results->front();
            results->pop_front();
            return result;
        };
    }

private:
    std::shared_ptr<std::deque<bool>> _results = std::make_shared<std::deque<bool>>();
    std::shared_ptr<std::vector<float>> _asked = std::make_shared<std::vector<float>>();
};

}  // namespace skills_testing
