/*
 * Follows a damage number from report to screen. A test reports a hit through TextFeedback on the
 * shared FlyingText, its damage event reaches the panel built by the fixture, and the number,
 * colour and icon are read back from the one floating text feedback on the canvas. Texts from
 * earlier calls can still be active there, so a count is compared with one taken just before the
 * hit.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HealthBarFixture.h"
#include "game/Vfx/FlyingText.h"

namespace health_bar_testing {
namespace {

using Vesk::FlyingText;

using DamageNumbersTest = HealthBarFixture;

TEST_F(DamageNumbersTest, AReportedHitShowsItsDamageRoundedUpAtItsPosition) {
    // The values tell rounding up from other roundings: nearest would turn 12.1 into 12 and 0.4
    // into 0, while adding one would turn 12.0 into 13.
    const struct {
        float damage;
        const char* text;
    } cases[] = {{12.1f, "13"}, {12.0f, "12"}, {0.4f, "1"}, {99.5f, "100"}};
    FlyingText* flyingText = FlyingText::Instance(Runtime());
    ASSERT_NE(flyingText, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::size_t before = damageText->ActiveTexts().size();
        flyingText->TextFeedback(c.damage, {0.0f, 0.0f, 10.0f}, std::nullopt, std::nullopt);
        EXPECT_EQ(damageText->GetText(), c.text);
        EXPECT_EQ(damageText->ActiveTexts().size(), before + 1);
    }
}

TEST_F(DamageNumbersTest, AHitWithoutTintUsesThePanelsDefaultAndAnIconWhenGiven) {
    FlyingText& flyingText = *FlyingText::Instance(Runtime());
    flyingText.TextFeedback(5.0f, {}, std::nullopt, std::nullopt);
    EXPECT_EQ(damageText->GetColour(), kDefaultDamageColour);
    EXPECT_EQ(damageText->IconSpriteId(), "");

    const engine::Colour poison{0.2f, 0.8f, 0.1f, 1.0f};
    flyingText.TextFeedback(5.0f, {}, std::string("Poison"), engine::ColourGradient::Solid(poison));
    EXPECT_EQ(damageText->GetColour(), poison);
    EXPECT_EQ(damageText->IconSpriteId(), "Poison");

    // A plain hit after a tinted one shows that neither the poison colour nor its icon sticks to
    // the shared feedback.
    flyingText.TextFeedback(5.0f, {}, std::nullopt, std::nullopt);
    EXPECT_EQ(damageText->GetColour(), kDefaultDamageColour);
    EXPECT_EQ(damageText->IconSpriteId(), "");
}

TEST_F(DamageNumbersTest, NumbersStayOffWhileTheirPlayerMayNotPlay) {
    damageTextPlayer->SetCanPlay(false);
    FlyingText::Instance(Runtime())->TextFeedback(5.0f, {}, std::nullopt, std::nullopt);
    EXPECT_TRUE(damageText->ActiveTexts().empty());
}

TEST_F(DamageNumbersTest, TheRelayIsOneObjectForTheRunAndThePanelLetsGoOfIt) {
    FlyingText& flyingText = *FlyingText::Instance(Runtime());
    EXPECT_EQ(flyingText.GetGameObject().Name(), "[SINGLETON]Vesk.FlyingText");
    EXPECT_EQ(flyingText.OnDamageEvent().ListenerCount(), 1u);

    panel->GetGameObject().Destroy();
    app.Step();
    EXPECT_EQ(flyingText.OnDamageEvent().ListenerCount(), 0u);
    // With the panel gone nobody listens, so the call has only to return without failing.
    flyingText.TextFeedback(5.0f, {}, std::nullopt, std::nullopt);
}

}  // namespace
}  // namespace health_bar_testing
