#pragma once
// The spell book over a real skills record in a temporary save file: the shipped collection, the
// owned and levelled skills, the registry and the scene's skill factory with scripted effect
// links and the UI root it is given (none by default). The record's writes go through a recorder
// that keeps each in order.

#include "game/Data/ProfileWorld.h"
#include "game/Saves/SaveFolder.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/Skills/ISkillSaver.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillCreator.h"
#include "game/Skills/SkillFactory.h"
#include "game/Skills/SkillManager.h"
#include "game/Skills/SkillType.h"
#include "game/UI/UIHandler.h"
#include "game/Unit/Behavior/SkillEffectLinks.h"

namespace skills_testing {

namespace Skills = Vesk::Vesk_Brimholds::Skills;

// Passes every call to the real saver and keeps a copy of each write.
class RecordingSkillSaver final : public Skills::ISkillSaver {
public:
    explicit RecordingSkillSaver(std::shared_ptr<Skills::ISkillSaver> saver)
        : _saver(std::move(saver)) {}

    [[nodiscard]] std::vector<Skills::SkillSaveData> LoadSkills() override {
        return _saver->LoadSkills();
    }
    void SaveSkills(const std::vector<Skills::SkillSaveData>& spells) override {
        writes.push_back(spells);
        _saver->SaveSkills(spells);
    }

    std::vector<std::vector<Skills::SkillSaveData>> writes;

private:
    std::shared_ptr<Skills::ISkillSaver> _saver;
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

class SkillsWorld {
public:
    // A save file written as given ("" for none).
    explicit SkillsWorld(const std::string& saveText = "",
                         engine::Ref<Vesk::Brimholds::UI::UIHandler> uIHandler = {})
        : uIHandler(std::move(uIHandler)) {
        if (!saveText.empty()) {
            testing_support::WriteText(folder.SavePath(), saveText);
        }
    }

    // Every skill of the collection made and registered, as the scene's start does it.
    void CreateAll() { registry->AddSpell(creator->CreateAll()); }

    [[nodiscard]] std::shared_ptr<Skills::SkillConfigBase> Config(Skills::SkillType kind) const {
        for (const auto& config : profile.skillCollection->Spells()) {
            if (config->SkillType() == kind) {
                return config;
            }
        }
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<Skills::ISkill> Make(Skills::SkillType kind) {
        return factory->Create(Config(kind));
    }

    engine::Ref<Vesk::Brimholds::UI::UIHandler> uIHandler;
    saves_testing::SaveFolder folder;
    profile_testing::ProfileWorld profile{folder};
    ScriptedRolls rolls;
    std::shared_ptr<RecordingSkillSaver> saver =
        std::make_shared<RecordingSkillSaver>(profile.skillSaveManager);
    std::shared_ptr<Skills::SkillManager> registry = std::make_shared<Skills::SkillManager>();
    std::shared_ptr<Skills::LevelSkillManager> levels =
        std::make_shared<Skills::LevelSkillManager>(saver);
    std::shared_ptr<Skills::OpenSkillManager> owned =
        std::make_shared<Skills::OpenSkillManager>(saver, levels, registry);
    Vesk::SkillEffectLinks links{.Effect = {}, .PlayBattleSound = {}, .Roll = rolls.Roll()};
    std::shared_ptr<Skills::SkillFactory> factory =
        std::make_shared<Skills::SkillFactory>(owned, levels, uIHandler, links);
    std::shared_ptr<Skills::SkillCreator> creator = std::make_shared<Skills::SkillCreator>(
        std::vector<std::shared_ptr<Skills::ISkillFactory>>{factory}, profile.skillCollection);
};

}  // namespace skills_testing
