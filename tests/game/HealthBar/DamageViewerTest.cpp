/*
 * Checks the hit flash of DamageViewer: Blink writes the flash colour as an override on a named
 * property of the active renderers in both groups, and a delayed step for each blink writes the
 * normal colour. Time moves only when a test runs the app, so the checks are placed on either side
 * of the 75 ms delay.
 */
#include "game/Vfx/DamageViewer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessApp.h"

namespace {

using engine::Colour;
using engine::Ref;
using engine::Renderer;
using Vesk::DamageViewer;

constexpr Colour kFlash{1.0f, 0.2f, 0.2f, 1.0f};
constexpr Colour kNormal{1.0f, 1.0f, 1.0f, 1.0f};
constexpr const char* kProperty = "_Color";

class DamageViewerTest : public ::testing::Test {
protected:
    DamageViewerTest() {
        // LoadScene(0) loads by build index, so an empty scene has to be registered first.
        app.GetRuntime().Scenes().AddToBuild("Game", [](engine::Scene&) {});
        scene = &app.GetRuntime().Scenes().LoadScene(0);
    }
    engine::SpriteRenderer& MakeRenderer(const std::string& name) {
        return scene->CreateObject(name).AddComponent<engine::SpriteRenderer>();
    }
    // Gives nullopt for a renderer that never got an override, which tells an untouched renderer
    // from one set back to kNormal.
    static std::optional<Colour> Shown(const Renderer& renderer) {
        return renderer.ColourOverride(kProperty);
    }

    // Frames of 5 ms are fine enough to look at 60 ms, before the restore, and at 90 ms, after it.
    engine::HeadlessApp app{0.005};
    engine::Scene* scene = nullptr;
};

TEST_F(DamageViewerTest, ABlinkFlashesActiveRenderersOfBothGroupsAndRestoresAfter75Ms) {
    engine::SpriteRenderer& body = MakeRenderer("Body");
    engine::SpriteRenderer& skin = MakeRenderer("Skin");
    engine::SpriteRenderer& hidden = MakeRenderer("Hidden");
    hidden.GetGameObject().SetActive(false);
    const DamageViewer viewer({Ref<Renderer>(body), Ref<Renderer>(hidden)}, {Ref<Renderer>(skin)},
                              kProperty, kFlash, kNormal);

    viewer.Blink();
    EXPECT_EQ(Shown(body), kFlash);
    EXPECT_EQ(Shown(skin), kFlash);
    EXPECT_EQ(Shown(hidden), std::nullopt);

    app.RunFor(0.06);
    EXPECT_EQ(Shown(body), kFlash);
    app.RunFor(0.03);
    EXPECT_EQ(Shown(body), kNormal);
    EXPECT_EQ(Shown(skin), kNormal);
    // The restore gives the inactive renderer no override either, so it stays exactly as it was
    // before the blink.
    EXPECT_EQ(Shown(hidden), std::nullopt);
}

TEST_F(DamageViewerTest, TwoQuickHitsEachRestoreOnTheirOwnSoTheFirstEndsTheFlash) {
    engine::SpriteRenderer& body = MakeRenderer("Body");
    const DamageViewer viewer({Ref<Renderer>(body)}, {}, kProperty, kFlash, kNormal);

    viewer.Blink();
    app.RunFor(0.04);
    viewer.Blink();
    app.RunFor(0.05);  // 90 ms after the first hit, 50 ms after the second
    EXPECT_EQ(Shown(body), kNormal);

    // The first restore has already made the body normal, so the flash is set again by hand to
    // make the second restore visible. That one is due at 40 + 75 = 115 ms, and the next check
    // comes at 130 ms.
    body.SetColourOverride(kProperty, kFlash);
    app.RunFor(0.04);  // the second hit's restore
    EXPECT_EQ(Shown(body), kNormal);
}

TEST_F(DamageViewerTest, ARendererDestroyedDuringTheFlashIsSkipped) {
    engine::SpriteRenderer& body = MakeRenderer("Body");
    engine::SpriteRenderer& other = MakeRenderer("Other");
    const DamageViewer viewer({Ref<Renderer>(body), Ref<Renderer>(other)}, {}, kProperty, kFlash,
                              kNormal);
    viewer.Blink();
    // The restore is still pending here and must pass over the lost renderer yet reach the one
    // listed after it.
    body.GetGameObject().Destroy();
    app.RunFor(0.1);
    EXPECT_EQ(Shown(other), kNormal);
}

}  // namespace
