/*
 * Steps a ShowTextAnimation frame by frame and checks what its line, icon and letters look like
 * along the way. PlayAnimation hands over the text and an end callback, and Feedback then starts
 * the reveal, so the tests call them in that order. The reveal draws the line and icon, brings in
 * the letters, holds, and fades out before it calls the end listeners. The tests read that
 * progress from the text's alphas, RevealSeconds and IsPlaying.
 */
#include "PanelFixture.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Panels/ShowTextAnimation.h"

namespace {

using namespace panel_testing;
using Vesk::Brimholds::UI::ShowTextAnimation;

class ShowTextAnimationTest : public PanelFixture {
protected:
    // Letters start 0.04 s apart, so a frame of 0.01 s gives four steps between one letter and the
    // next.
    static constexpr double kFrame = 0.01;

    ShowTextAnimationTest() {
        app.SetFrameDelta(kFrame);
        engine::GameObject& banner = root->CreateChild("Banner");
        line = &banner.CreateChild("Line");
        icon = &banner.CreateChild("Icon").AddComponent<engine::Image>();
        engine::GameObject& label = banner.CreateChild("Text");
        text = &label.AddComponent<engine::Text>();
        reveal = &label.AddComponent<ShowTextAnimation>();
        reveal->SetParts(line->TransformRef(), engine::Ref<engine::Image>(icon),
                         engine::AnimationCurve::Linear(), false);
    }

    engine::GameObject* line = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* text = nullptr;
    ShowTextAnimation* reveal = nullptr;
};

TEST_F(ShowTextAnimationTest, PlayAnimationOnlyStoresTheText) {
    // Without a call to Feedback nothing is shown, however much time passes.
    reveal->PlayAnimation("wave  3", {});
    app.RunFor(1.0);

    EXPECT_EQ(text->GetText(), "");
    EXPECT_FALSE(reveal->IsPlaying());
}

TEST_F(ShowTextAnimationTest, LettersAppearOneByOneLeavingBlanksAloneAndEndAt038Seconds) {
    int ended = 0;
    reveal->PlayAnimation("wave  3", [&ended] { ++ended; });
    reveal->Feedback();

    // Line (0.4 s) and icon (0.2 s) first; the text is set after them.
    ASSERT_TRUE(app.RunUntil([this] { return text->GetText() == "wave  3"; }, 1.0));
    EXPECT_FLOAT_EQ(line->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(icon->Alpha(), 1.0f);

    // Letter i starts at 0.04 x i and takes 0.1 s. At 0.2 s letter 0 is long done, while letter 6,
    // the digit after the two blanks at 4 and 5, has yet to start.
    ASSERT_TRUE(app.RunUntil([this] { return reveal->RevealSeconds() >= 0.2f; }, 1.0));
    const std::vector<float>& alphas = text->CharacterAlphas();
    ASSERT_EQ(alphas.size(), 7U);
    EXPECT_FLOAT_EQ(alphas[0], 1.0f) << "the first letter is complete after 0.1 s";
    EXPECT_FLOAT_EQ(alphas[4], 1.0f) << "blanks are never recoloured";
    EXPECT_FLOAT_EQ(alphas[5], 1.0f) << "blanks are never recoloured";
    EXPECT_LT(alphas[6], 1.0f) << "the last letter starts at 0.24 s";

    // The letters stop counting once the last letter's time (0.04 x 7 + 0.1) has passed.
    app.RunFor(1.0);
    // The counter stops on the first frame at or after 0.38 s, so it may overshoot by up to one
    // frame; 1e-4 absorbs float rounding.
    EXPECT_GE(reveal->RevealSeconds(), 0.38f - 1e-4f);
    EXPECT_LT(reveal->RevealSeconds(), 0.38f + kFrame + 1e-4f);
    // The end callback belongs to the fade-out, not to the last letter.
    EXPECT_EQ(ended, 0);

    ASSERT_TRUE(app.RunUntil([this] { return !reveal->IsPlaying(); }, 3.0));
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(text->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(line->GetTransform().LocalScale().x, 0.0f);
}

TEST_F(ShowTextAnimationTest, ANewRevealCancelsTheRunningOne) {
    int ended = 0;
    reveal->PlayAnimation("wave  1", [&ended] { ++ended; });
    reveal->Feedback();
    // The line takes 0.4 s and the letters another 0.38 s, so the first reveal is still under way
    // at 0.5 s.
    app.RunFor(0.5);

    reveal->PlayAnimation("wave  2", {});
    reveal->Feedback();
    app.RunFor(5.0);

    EXPECT_EQ(text->GetText(), "wave  2");
    // One list of end listeners: the first reveal never ends, the second calls it once.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(reveal->IsPlaying());
}

TEST_F(ShowTextAnimationTest, DestroyingTheBannerEndsTheRevealWithoutItsEnd) {
    int ended = 0;
    reveal->PlayAnimation("wave  1", [&ended] { ++ended; });
    reveal->Feedback();
    app.RunFor(0.5);

    // The object destroyed is the label that carries both the text and the reveal, which cuts the
    // reveal off midway.
    reveal->GetGameObject().Destroy();
    app.RunFor(5.0);

    EXPECT_EQ(ended, 0);
}

}  // namespace
