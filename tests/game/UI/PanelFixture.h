#pragma once
// A live scene on a 1080 x 1920 screen with a root canvas, where panels are built the way the
// scene builder builds them: the panel's object with a dynamic canvas child and, when asked, a
// static one. A scripted panel's entrance and exit last the seconds the test gives (game time)
// and can be made to fail.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/BasePanel.h"

namespace panel_testing {

using Vesk::Brimholds::UI::BasePanel;
using Vesk::Brimholds::UI::UIPanels;

class ScriptedPanel final : public BasePanel {
public:
    explicit ScriptedPanel(UIPanels type = UIPanels::None) : _type(type) {}

    [[nodiscard]] UIPanels PanelType() const override { return _type; }

    float showSeconds = 0.0f;
    float hideSeconds = 0.0f;
    bool failShow = false;
    bool failHide = false;
    std::vector<std::string> steps;

protected:
    engine::Task<> OnShow() override {
        co_await BasePanel::OnShow();
        steps.emplace_back("OnShow");
        if (showSeconds > 0.0f) {
            co_await engine::Delay(GetRuntime().Tasks(), showSeconds);
        }
        if (failShow) {
            throw std::runtime_error("broken entrance");
        }
        steps.emplace_back("OnShow done");
    }
    engine::Task<> OnHide() override {
        steps.emplace_back("OnHide");
        if (hideSeconds > 0.0f) {
            co_await engine::Delay(GetRuntime().Tasks(), hideSeconds);
        }
        if (failHide) {
            throw std::runtime_error("broken exit");
        }
        co_await BasePanel::OnHide();
    }

private:
    UIPanels _type;
};

class PanelFixture : public ::testing::Test {
protected:
    PanelFixture() {
        runtime().GetScreen().SetSize(1080, 1920);
        runtime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
        scene = &runtime().Scenes().LoadScene(0);
        root = &scene->CreateObject("Canvas");
        engine::RectTransform::Ensure(*root).Stretch();
        root->AddComponent<engine::Canvas>();
    }

    engine::Runtime& runtime() { return app.GetRuntime(); }

    // Built inactive with both layers off, like every panel of the scene, unless asked.
    template <class Panel = ScriptedPanel, class... Args>
    Panel& MakePanel(const std::string& name, bool withStatic, bool active, Args&&... args) {
        engine::GameObject& object = root->CreateChild(name);
        object.SetActive(false);
        engine::RectTransform::Ensure(object).Stretch();
        const auto canvas = [&object](const char* layer) {
            engine::GameObject& child = object.CreateChild(layer);
            engine::RectTransform::Ensure(child).Stretch();
            child.SetActive(false);
            return engine::Ref<engine::Canvas>(&child.AddComponent<engine::Canvas>());
        };
        auto& panel = object.AddComponent<Panel>(std::forward<Args>(args)...);
        panel.SetCanvases(canvas("Dynamic"), withStatic ? canvas("Static") : nullptr);
        object.SetActive(active);
        return panel;
    }

    static bool ObjectActive(const BasePanel& panel) { return panel.GetGameObject().ActiveSelf(); }
    static bool DynamicActive(const BasePanel& panel) {
        return panel.DynamicCanvas()->GetGameObject().ActiveSelf();
    }
    static bool StaticActive(const BasePanel& panel) {
        return panel.StaticCanvas()->GetGameObject().ActiveSelf();
    }

    engine::HeadlessApp app;
    engine::Scene* scene = nullptr;
    engine::GameObject* root = nullptr;
};

}  // namespace panel_testing
