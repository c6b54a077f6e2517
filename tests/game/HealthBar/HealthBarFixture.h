/*
 * Builds the whole scene in the constructor, so each test starts with a fresh runtime.
 * Construction order matters: the canvas rect must exist before the damage text and the bar
 * template that spawn their texts on it, and the panel and template before the container that is
 * set up with them. A test then makes units, spawns bars, changes health through FakeHealth and
 * runs the app to let delays pass, reading the result back through the small static helpers.
 */
#pragma once
// A running game scene at 100 frames a second: a main camera at the origin looking along +z, a
// 1080 x 1920 canvas with the indicators panel and the health-bar layer, a bar template, and
// fake units whose health raises the same events as a unit's.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/FloatingTextFeedback.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/HealthBar/HealthBar.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/UI/HealthBar/IndicatorsPanel.h"
#include "game/Unit/IHealth.h"

namespace health_bar_testing {

// Health of a fake unit: a hit that leaves health above 0 raises OnChangeHealth, one that does
// not raises Died instead; heals raise OnIncreaseHealth(current, heal).
class FakeHealth final : public engine::Component, public Vesk::IHealth {
public:
    explicit FakeHealth(float initial = 100.0f) : _initial(initial), _current(initial) {}

    [[nodiscard]] bool IsDie() const override { return _current <= 0.0f; }
    [[nodiscard]] float CurrentHealth() const override { return _current; }
    [[nodiscard]] float InitialHealth() const override { return _initial; }
    [[nodiscard]] engine::Event<float>& OnChangeHealth() override { return _onChange; }
    [[nodiscard]] engine::Event<float, float>& OnIncreaseHealth() override { return _onIncrease; }
    [[nodiscard]] engine::Event<>& Died() override { return _died; }

    // Raises no event, so a bar bound to this health is not told of the change.
    void Restart() override { _current = _initial; }
    // Health is not held at 0: a hit of 1000 on 100 leaves -900, and IsDie stays true. A further
    // hit on a dead unit raises Died again.
    void Reduce(float damage) override {
        _current -= damage;
        if (_current <= 0.0f) {
            _died.Invoke();
        } else {
            // Passes the size of the hit, not the health left. Health is already updated, so a
            // listener that asks CurrentHealth sees the new value.
            _onChange.Invoke(damage);
        }
    }
    // Has no upper limit: healing a full unit of 100 by 100 gives 200, which the upgrade test
    // relies on.
    void Increase(float heal) override {
        _current += heal;
        _onIncrease.Invoke(_current, heal);
    }

    [[nodiscard]] engine::Ref<Vesk::IHealth> AsRef() {
        return engine::MakeRef<Vesk::IHealth>(*this);
    }

private:
    float _initial;
    float _current;
    engine::Event<float> _onChange;
    engine::Event<float, float> _onIncrease;
    engine::Event<> _died;
};

// The raw pointers refer to objects living in the scene and are not owned here, so one must not be
// used after a test has destroyed its object. The bar template is the only scene-like object the
// fixture owns.
class HealthBarFixture : public ::testing::Test {
protected:
    static constexpr engine::Vec2 kBarSize{120.0f, 16.0f};

    HealthBarFixture() {
        // Set before the canvas is made; the position test relies on a canvas of 1080 by 1920
        // units.
        Runtime().GetScreen().SetSize(1080, 1920);
        Runtime().Scenes().AddToBuild("Game", [](engine::Scene&) {});
        // Index 0 is the empty scene registered just above, so everything in it comes from this
        // fixture.
        scene = &Runtime().Scenes().LoadScene(0);

        engine::GameObject& cameraObject = scene->CreateObject("Main Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetMain(true);

        engine::GameObject& canvasObject = scene->CreateObject("Canvas");
        canvasRect = &engine::RectTransform::Ensure(canvasObject);
        canvasObject.AddComponent<engine::Canvas>();

        engine::GameObject& damageTextObject = canvasObject.CreateChild("DamageText");
        engine::RectTransform::Ensure(damageTextObject);
        damageTextPlayer = &damageTextObject.AddComponent<engine::FeedbackPlayer>();
        // Kept apart from its player because tests switch playing on the player but read text,
        // colour and icon from the feedback.
        damageText = &damageTextPlayer->Add<engine::FloatingTextFeedback>(*canvasRect);

        panel = &canvasObject.AddComponent<Vesk::IndicatorsPanel>();
        panel->Setup(engine::Ref<engine::RectTransform>(canvasRect),
                     engine::Ref<engine::FeedbackPlayer>(damageTextPlayer),
                     engine::ColourGradient::Solid(kDefaultDamageColour));

        layer = &canvasObject.CreateChild("HealthBars");
        engine::RectTransform::Ensure(*layer).Stretch();
        container = &layer->AddComponent<Vesk::HealthBarsContainer>();
        // Held in a member because the container gets only a Ref to the bar inside it, and the
        // template has to be there whenever a spawn needs a new bar.
        barTemplate = MakeBarTemplate();
        container->Setup(
            engine::Ref<Vesk::IndicatorsPanel>(panel),
            engine::Ref<Vesk::HealthBar>(barTemplate->GetComponent<Vesk::HealthBar>()));
        // Runs one frame so that the test body begins with a scene that has already been updated
        // once.
        app.Step();
    }

    engine::Runtime& Runtime() { return app.GetRuntime(); }

    // A fake unit at a world position, with its health.
    FakeHealth& MakeUnit(const std::string& name, float health = 100.0f,
                         engine::Vec3 position = {0.0f, 0.0f, 10.0f}) {
        engine::GameObject& unit = scene->CreateObject(name);
        unit.GetTransform().SetPosition(position);
        return unit.AddComponent<FakeHealth>(health);
    }
    static engine::Ref<engine::Transform> TargetOf(FakeHealth& unit) {
        return unit.GetGameObject().TransformRef();
    }
    // Uses the unit's own transform as the target, so destroying the unit takes away both target
    // and health. Tests that need them apart call SpawnHealthBar directly.
    Vesk::HealthBar& Spawn(FakeHealth& unit, engine::Colour colour = Vesk::HealthBar::kGreenColor) {
        return container->SpawnHealthBar(TargetOf(unit), unit.AsRef(), kBarSize, colour, false);
    }

    static float Fill(const Vesk::HealthBar& bar) { return bar.GetParts().fill->FillAmount(); }
    static float BackFill(const Vesk::HealthBar& bar) {
        return bar.GetParts().backFill->FillAmount();
    }
    // A bar counts as free when its own object is switched off. Its own flag is read, so turning
    // off the layer does not make bars look free.
    static bool IsFree(const Vesk::HealthBar& bar) { return !bar.GetGameObject().ActiveSelf(); }
    // Takes the first floating text of the heal player; the list must not be empty, which holds
    // because the template adds one.
    static engine::FloatingTextFeedback& HealText(const Vesk::HealthBar& bar) {
        return *bar.GetParts().playerIncrease->FeedbacksOf<engine::FloatingTextFeedback>().front();
    }

    static constexpr engine::Colour kDefaultDamageColour{1.0f, 0.9f, 0.2f, 1.0f};

    // Frames of 10 ms. Declared before the other data members, so it is built first and destroyed
    // last, and the runtime outlives the template that it created.
    engine::HeadlessApp app{0.01};
    engine::Scene* scene = nullptr;
    engine::Camera* camera = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    engine::FeedbackPlayer* damageTextPlayer = nullptr;
    engine::FloatingTextFeedback* damageText = nullptr;
    Vesk::IndicatorsPanel* panel = nullptr;
    engine::GameObject* layer = nullptr;
    Vesk::HealthBarsContainer* container = nullptr;
    std::unique_ptr<engine::GameObject> barTemplate;

private:
    // Root (the bar) > Bar (the visible part) > BackFill, Fill; Root > Value, Heal.
    std::unique_ptr<engine::GameObject> MakeBarTemplate() {
        auto root = Runtime().CreateTemplate("HealthBar");
        engine::RectTransform::Ensure(*root);
        engine::GameObject& bar = root->CreateChild("Bar");
        engine::RectTransform::Ensure(bar).Stretch();
        auto& background = bar.AddComponent<engine::Image>();
        // Both fills are made the same way, stretched over the bar and filled horizontally, so
        // equal fill amounts cover equal widths.
        auto makeFill = [&bar](const char* name) -> engine::Image& {
            engine::GameObject& node = bar.CreateChild(name);
            engine::RectTransform::Ensure(node).Stretch();
            auto& image = node.AddComponent<engine::Image>();
            image.SetFillMethod(engine::FillMethod::Horizontal);
            return image;
        };
        engine::Image& backFill = makeFill("BackFill");
        engine::Image& fill = makeFill("Fill");
        engine::GameObject& value = root->CreateChild("Value");
        engine::RectTransform::Ensure(value);
        auto& valueText = value.AddComponent<engine::Text>();
        engine::GameObject& heal = root->CreateChild("Heal");
        engine::RectTransform::Ensure(heal);
        auto& healPlayer = heal.AddComponent<engine::FeedbackPlayer>();
        healPlayer.Add<engine::FloatingTextFeedback>(*canvasRect);

        auto& healthBar = root->AddComponent<Vesk::HealthBar>();
        // The order is background, fill, back fill, text, heal player. The first three have the
        // same type, so a swap would compile and only show up as fills moving at the wrong time.
        healthBar.SetParts({engine::Ref<engine::Image>(background),
                            engine::Ref<engine::Image>(fill), engine::Ref<engine::Image>(backFill),
                            engine::Ref<engine::Text>(valueText),
                            engine::Ref<engine::FeedbackPlayer>(healPlayer)});
        return root;
    }
};

}  // namespace health_bar_testing
