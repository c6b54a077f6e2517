/*
 * Runs the UI tween helpers against one image node by stepping the app in fixed frames of 0.1 s.
 * The constructor builds the node and keeps pointers to its rect, image and group. One test
 * compares the values half-way and at the end, the other checks that tweens belong to the node and
 * do not outlive it.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiTweens.h"

namespace {

class UiTweensTest : public uitest::UiFixture {
protected:
    UiTweensTest() {
        app.SetFrameDelta(0.1);
        engine::GameObject& canvas = MakeCanvas();
        node = &MakeImage(canvas, "Node");
        rect = &RectOf(*node);
        image = node->GetComponent<engine::Image>();
        group = &node->AddComponent<engine::CanvasGroup>();
    }

    engine::GameObject* node = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(UiTweensTest, EachTweenMovesItsValueFromItsStartToItsEnd) {
    rect->SetAnchoredPosition({0.0f, 10.0f});
    image->SetColour({0.0f, 0.0f, 0.0f, 1.0f});
    group->SetAlpha(1.0f);
    image->SetFillAmount(0.0f);
    // Linear easing makes half the time give half the change, so the half-way values below follow
    // by plain arithmetic.
    const auto linear = [](engine::Tween tween) { tween.SetEase(engine::Ease::Linear); };
    linear(engine::AnchorPosX(*rect, 100.0f, 1.0f));
    linear(engine::SizeDelta(*rect, {300.0f, 200.0f}, 1.0f));
    linear(engine::ColourTo(*image, {1.0f, 0.5f, 0.0f, 1.0f}, 1.0f));
    linear(engine::Fade(*group, 0.0f, 1.0f));
    linear(engine::FillAmount(*image, 1.0f, 1.0f));
    // Starts outside the 0 to 10 range, so a callback that never ran would show.
    int counted = -1;
    linear(engine::CountTo(*node, 0, 10, 1.0f, [&counted](int value) { counted = value; }));

    // Five frames of 0.1 s are 0.5 s of each 1 s tween; the width, 100 from MakeImage, is then 100
    // + 0.5 * 200 = 200.
    app.Step(5);  // half-way
    EXPECT_NEAR(rect->AnchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 10.0f);
    EXPECT_NEAR(rect->SizeDelta().x, 200.0f, 1e-3f);
    EXPECT_NEAR(image->GetColour().r, 0.5f, 1e-4f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-4f);
    EXPECT_EQ(counted, 5);

    app.Step(5);
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vec2{100.0f, 10.0f}));
    EXPECT_EQ(rect->SizeDelta(), (engine::Vec2{300.0f, 200.0f}));
    EXPECT_FLOAT_EQ(image->GetColour().g, 0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_EQ(counted, 10);
}

TEST_F(UiTweensTest, TheTweensTargetTheObjectAndEndWithIt) {
    (void)engine::AnchorPos(*rect, {100.0f, 0.0f}, 1.0f);
    (void)engine::Fade(*image, 0.0f, 1.0f);
    EXPECT_TRUE(runtime().Tweens().IsTweening(*node));
    // One tween was started through the rect and one through the image, yet both count as the
    // node's.
    EXPECT_EQ(runtime().Tweens().KillTweensOf(*node), 2);

    engine::Tween alive = engine::Fade(*group, 0.0f, 1.0f);
    node->Destroy();
    // Only 0.2 s of the 1 s fade pass, so the tween is inactive because its node was destroyed,
    // not because it finished.
    app.Step(2);
    EXPECT_FALSE(alive.IsActive());
}

}  // namespace
