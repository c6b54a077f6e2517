// The local stand-in's ad as a player sees it over the game.

#include <gtest/gtest.h>

#include "ScreensFolder.h"
#include "engine/ads/LocalAdsSdk.h"
#include "engine/present/OffscreenPresenter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/UiDriver.h"

namespace {

// Takes a rewarded ad through load, show and close, saves a picture of the overlay and checks
// where its close button lies.
TEST(LocalAdScreenTest, TheOverlayCoversTheScreenWithItsKindPlacementAndClose) {
    engine::HeadlessApp app;
    app.GetRuntime().Scenes().AddToBuild("Main", [](engine::Scene&) {});
    app.GetRuntime().Scenes().LoadScene(0);
    const engine::Resources resources;
    engine::OffscreenPresenter presenter(engine::SpriteLibrary::Load(resources));
    engine::UiDriver ui(app);
    engine::LocalAdsSdk sdk(app.GetRuntime());
    auto ad = sdk.CreateRewardedAd("");
    // A frame is stepped after Load and another after Show, so that each has taken effect before
    // the next step relies on it.
    ad->Load();
    app.Step();
    ad->Show("UpgradeUnit");
    app.Step();
    ASSERT_TRUE(presenter.PollEvents(app.GetRuntime()));
    // The layout is rebuilt with the overlay in it before drawing and before the button's position
    // is read.
    ui.RebuildLayout();
    presenter.Present(app.GetRuntime());
    EXPECT_TRUE(presenter.SavePng(startup_testing::ScreensFolder() / "ad-rewarded.png"));

    // The close button sits in the middle of the lower half, inside the screen.
    const engine::Vec2 close = ui.Center("[Ads] LocalAdOverlay/Shade/Panel/Close");
    EXPECT_NEAR(close.x, presenter.Width() / 2.0f, 1.0f);
    // Y grows downwards, so the lower half is above Height / 2 in value.
    EXPECT_GT(close.y, presenter.Height() / 2.0f);
    EXPECT_LT(close.y, static_cast<float>(presenter.Height()));
    ui.Click("[Ads] LocalAdOverlay/Shade/Panel/Close");
    app.Step();
    // One frame after the click the whole overlay object must be gone, not merely hidden.
    EXPECT_EQ(ui.Find("[Ads] LocalAdOverlay"), nullptr);
}

}  // namespace
