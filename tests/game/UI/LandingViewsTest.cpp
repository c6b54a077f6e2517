/*
 * Checks the views on which flying rewards land: each landing pulses the view's icon, and a
 * counting view also adds the amount to its text. Views are built inactive, given their icon and
 * text, and then activated by the test or by Show. Pulses and scaling run on game time, so their
 * end is checked after 0.3 s.
 */
#include "PanelFixture.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Currency/ExpView.h"
#include "game/UI/Currency/FakeCurrencyView.h"

namespace {

using namespace panel_testing;

class LandingViewsTest : public PanelFixture {
protected:
    // Returns the view still inactive, so the caller can add its component and set its parts
    // first. Icons and texts grow together: index 0 belongs to the first view made and index 1 to
    // the second.
    engine::GameObject& MakeView(const std::string& name) {
        engine::GameObject& view = root->CreateChild(name);
        view.SetActive(false);
        engine::RectTransform::Ensure(view);
        engine::GameObject& icon = view.CreateChild("Icon");
        engine::RectTransform::Ensure(icon);
        icons.push_back(&icon.AddComponent<engine::Image>());
        texts.push_back(&view.CreateChild("Count").AddComponent<engine::Text>());
        return view;
    }

    std::vector<engine::Image*> icons;
    std::vector<engine::Text*> texts;
};

// The total carries on across StepBack: 7 + 8 = 15. GetExp gives 0 for this counter even though 15
// has landed.
TEST_F(LandingViewsTest, APlainCounterAddsEveryLandingWithoutACap) {
    engine::GameObject& object = MakeView("Exp");
    auto& view = object.AddComponent<Vesk::ExpView>();
    view.SetParts(engine::Ref<engine::Image>(icons[0]), engine::Ref<engine::Text>(texts[0]));
    object.SetActive(true);

    view.OnExpObjectReached(7);
    view.StepBack();
    view.OnExpObjectReached(8);

    EXPECT_EQ(texts[0]->GetText(), "15");
    EXPECT_EQ(view.GetExp(3), 0);
    EXPECT_EQ(view.PresentIcon(), icons[0]->GetRectTransform());
}

// Both landings carry an amount of 5, but the texts stay empty. The icon jumps to the pulse scale
// in the same call, before any frame runs, and is back at 1 within 0.3 s.
TEST_F(LandingViewsTest, PulseOnlyViewsCountNothing) {
    engine::GameObject& fakeObject = MakeView("Fake");
    auto& fake = fakeObject.AddComponent<Vesk::FakeCurrencyView>();
    fake.SetIcon(icons[0]->GetRectTransform());
    fake.Construct(nullptr, nullptr);
    fakeObject.SetActive(true);
    engine::GameObject& skillObject = MakeView("Skill");
    auto& skill = skillObject.AddComponent<Vesk::SkillView>();
    skill.SetIcon(icons[1]->GetRectTransform());
    skillObject.SetActive(true);

    fake.OnExpObjectReached(5);
    skill.OnExpObjectReached(5);

    for (const engine::Image* icon : icons) {
        EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, Vesk::CurrencyViewBase::kPulseScale);
    }
    for (const engine::Text* text : texts) {
        EXPECT_EQ(text->GetText(), "");
    }
    app.RunFor(0.3);
    for (const engine::Image* icon : icons) {
        EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 1.0f);
    }
}

TEST_F(LandingViewsTest, APlainCounterScalesInAtAnyLevelAndOutToInactive) {
    engine::GameObject& object = MakeView("Exp");
    auto& view = object.AddComponent<Vesk::ExpView>();
    view.SetParts(engine::Ref<engine::Image>(icons[0]), engine::Ref<engine::Text>(texts[0]));

    // The object is still inactive here; Show itself must switch it on before the scale-in can
    // run.
    view.Show();
    EXPECT_TRUE(object.ActiveSelf());
    app.RunFor(0.3);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);

    // Hide shrinks the view first and only then switches it off, which is why the inactive state
    // is checked after the wait.
    view.Hide();
    app.RunFor(0.3);
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
