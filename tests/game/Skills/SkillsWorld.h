#pragma once
// The spell book over a real skills record in a temporary save file: the shipped collection, the
// owned and levelled skills, the registry and the scene's skill factory with scripted effect
// links and the UI root it is given (none by default). The record's writes go through a recorder
// that keeps each in order.

#include "SkillAssets.h"
#include "engine/core/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "game/Data/ProfileWorld.h"
#include "game/Saves/SaveFolder.h"

#include <deque>
#include <filesystem>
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
#include "game/Utility/EnumMembers.h"

namespace skills_testing {

namespace Skills = Vesk::Vesk_Brimholds::Skills;

// A save file holding only a skills record of the given entries ("{...}, {...}").
inline std::string SkillsSave(const std::string& entries) {
    return profile_testing::SaveText(
        {{"Spells_key", R"({"CurrentVersion": 1, "Skills": [)" + entries + "]}"}});
}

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

// A UI root in a scene of its own, for the kinds whose skills need one.
class UiRootScene {
public:
    UiRootScene() {
        _app.GetRuntime().Scenes().AddToBuild("Ui", [](engine::Scene&) {});
        engine::Scene& scene = _app.GetRuntime().Scenes().LoadScene(0);
        _root = &scene.CreateObject("UIHandler").AddComponent<Vesk::Brimholds::UI::UIHandler>();
    }
    [[nodiscard]] engine::Ref<Vesk::Brimholds::UI::UIHandler> Root() const {
        return engine::Ref<Vesk::Brimholds::UI::UIHandler>(_root);
    }

private:
    engine::HeadlessApp _app{1.0 / 30.0};
    Vesk::Brimholds::UI::UIHandler* _root = nullptr;
};

class SkillsWorld {
public:
    // A save file written as given ("" for none).
    explicit SkillsWorld(const std::string& saveText = "",
                         engine::Ref<Vesk::Brimholds::UI::UIHandler> uIHandler = {})
        : uIHandler(std::move(uIHandler)), _saveWritten(Write(folder, saveText)) {}

    // Effect templates and sounds for the skills made from now on (rolls stay scripted).
    void Relink(std::function<engine::Ref<Vesk::ParticleController>(const std::string&)> effect,
                std::function<void(const std::string&)> playBattleSound = {}) {
        links.Effect = std::move(effect);
        links.PlayBattleSound = std::move(playBattleSound);
        factory = std::make_shared<Skills::SkillFactory>(owned, levels, uIHandler, links);
        creator = std::make_shared<Skills::SkillCreator>(
            std::vector<std::shared_ptr<Skills::ISkillFactory>>{factory}, profile.skillCollection);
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

    // The config's skill, owned at level 1 (one card). One per kind: a second card of the
    // kind would raise the level instead.
    [[nodiscard]] std::shared_ptr<Skills::ISkill> Owned(
        const std::shared_ptr<Skills::SkillConfigBase>& config) {
        std::shared_ptr<Skills::ISkill> skill = factory->Create(config);
        owned->AddOpenSkill(*skill);
        return skill;
    }

    engine::Ref<Vesk::Brimholds::UI::UIHandler> uIHandler;
    saves_testing::SaveFolder folder;

private:
    // Before the save services open the file.
    static bool Write(const saves_testing::SaveFolder& folder, const std::string& text) {
        if (!text.empty()) {
            testing_support::WriteText(folder.SavePath(), text);
        }
        return !text.empty();
    }
    bool _saveWritten;

public:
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
