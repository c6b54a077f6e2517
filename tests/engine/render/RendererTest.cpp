/*
 * Checks what renderers report about their look and in which order they are drawn. The first group
 * sets colour overrides, clones and transforms on sprites and reads the effective values back
 * without drawing anything. The second group places renderers in front of a camera and compares
 * the list from CollectDrawList with the expected sequence. Both rest on the rule that only live
 * renderers count: those of templates and of disabled, inactive or destroyed objects are left out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Colour;
using engine::Renderer;
using engine::SpriteRenderer;
using engine::Vec3;

constexpr Colour kBlue{0, 0, 1, 1};
constexpr Colour kGreen{0, 1, 0, 1};

using ColourOverrideTest = render_testing::RenderFixture;

TEST_F(ColourOverrideTest, TintPropertiesReplaceTheBaseColour) {
    auto& sprite = Create("Unit").AddComponent<SpriteRenderer>("Unit/Melee", Colour::Red());

    sprite.SetColourOverride("_Color", kBlue);
    EXPECT_EQ(sprite.EffectiveColour(), kBlue);
    EXPECT_EQ(sprite.GetColour(), Colour::Red()) << "the base colour is untouched";

    // This override is stored and can be read back, but it takes no part in the contest between
    // the tint properties.
    sprite.SetColourOverride("_EmissionColor", kGreen);
    EXPECT_EQ(sprite.EffectiveColour(), kBlue) << "other properties do not tint";
    EXPECT_EQ(sprite.ColourOverride("_EmissionColor"), kGreen);

    sprite.SetColourOverride(Renderer::kBaseColourProperty, Colour::White());
    EXPECT_EQ(sprite.EffectiveColour(), Colour::White()) << "the last tint set wins";
    sprite.SetColourOverride("_Color", kGreen);
    EXPECT_EQ(sprite.EffectiveColour(), kGreen) << "setting again makes it the last";

    // Removing the latest tint uncovers the one set before it, here white; when that goes too, the
    // base red returns. The emission override is still set and makes no difference.
    sprite.ClearColourOverride("_Color");
    EXPECT_EQ(sprite.EffectiveColour(), Colour::White());
    sprite.ClearColourOverride("_BaseColor");
    EXPECT_EQ(sprite.EffectiveColour(), Colour::Red());
    EXPECT_FALSE(sprite.ColourOverride("_Color").has_value());
}

TEST_F(ColourOverrideTest, OverridesArePerRenderer) {
    auto& first = Create("A").AddComponent<SpriteRenderer>("Unit/Melee");
    auto& second = Create("B").AddComponent<SpriteRenderer>("Unit/Melee");
    first.SetColourOverride("_BaseColor", Colour::Red());
    EXPECT_EQ(second.EffectiveColour(), Colour::White());
}

TEST_F(ColourOverrideTest, ClonesKeepLooksButBecomeLiveOnTheirOwn) {
    auto blueprint = runtime().CreateTemplate("Unit");
    auto& sprite = blueprint->AddComponent<SpriteRenderer>("Unit/Heavy", kBlue, engine::Vec2{2, 3});
    sprite.SetSortingOrder(4);
    sprite.SetColourOverride("_Color", kGreen);
    EXPECT_TRUE(Renderer::LiveRenderers(runtime()).empty()) << "templates are dormant";

    engine::GameObject& clone = runtime().Instantiate(*blueprint);
    const auto* copy = clone.GetComponent<SpriteRenderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SpriteId(), "Unit/Heavy");
    EXPECT_EQ(copy->EffectiveColour(), kGreen);
    EXPECT_EQ(copy->SortingOrder(), 4);
    // The count of one shows that the clone joined the live list while its blueprint stayed out.
    ASSERT_EQ(Renderer::LiveRenderers(runtime()).size(), 1u);
    EXPECT_EQ(Renderer::LiveRenderers(runtime()).front(), copy);
}

TEST_F(ColourOverrideTest, SpriteGeometryFollowsTheTransform) {
    engine::GameObject& object = Create("Flag", {1, 0, 2});
    object.GetTransform().SetLocalScale({-2, 1, 1});
    auto& sprite =
        object.AddComponent<SpriteRenderer>("Fx/Mark", Colour::White(), engine::Vec2{1, 2});
    sprite.SetPivot({0.5f, 0.0f});
    // The size 1 x 2 is scaled by 2 and 1 without the sign, giving 2 x 2; the negative scale shows
    // up in the mirroring instead.
    EXPECT_EQ(sprite.WorldSize(), (engine::Vec2{2, 2}));
    EXPECT_TRUE(sprite.IsMirroredX());
    sprite.SetFlipX(true);
    EXPECT_FALSE(sprite.IsMirroredX()) << "a flip undoes the mirroring scale";

    const auto corners = sprite.WorldCorners();
    // The pivot is at the bottom middle, so the bottom-left corner starts at x = -0.5. Times -2
    // that is +1, and added to the object's x of 1 it gives 2. The flip is still on and does not
    // move the corners.
    EXPECT_TRUE(render_testing::Near(corners[0], {2, 0, 2}, 1e-5f)) << "mirrored bottom-left";
    EXPECT_TRUE(render_testing::Near(corners[2], {0, 2, 2}, 1e-5f)) << "mirrored top-right";
}

class DrawListTest : public render_testing::RenderFixture {
protected:
    DrawListTest() { camera = &Create("Main Camera").AddComponent<engine::Camera>(); }

    SpriteRenderer& Sprite(const char* name, float z, int order) {
        // Creating the sprite also makes it live, so the order of these calls settles ties in
        // sorting order and depth.
        auto& sprite = Create(name, {0, 0, z}).AddComponent<SpriteRenderer>(name);
        sprite.SetSortingOrder(order);
        return sprite;
    }

    std::vector<const Renderer*> Order() {
        std::vector<const Renderer*> order;
        // The camera is passed in directly, so it does not need to be marked as main.
        for (const engine::DrawItem& item : engine::CollectDrawList(runtime(), *camera)) {
            order.push_back(item.renderer);
        }
        return order;
    }

    engine::Camera* camera = nullptr;
};

TEST_F(DrawListTest, SortingOrderFirstThenFarthestFirst) {
    // The sorting order wins over depth: the overlay at depth 5 comes last with order 1, and the
    // ground at depth 1 comes first with order -1. Among those with order 0, 20 is drawn before
    // 10.
    auto& near = Sprite("near", 10, 0);
    auto& far = Sprite("far", 20, 0);
    auto& overlay = Sprite("overlay", 5, 1);
    auto& ground = Sprite("ground", 1, -1);
    auto& twin = Sprite("twin", 10, 0);
    EXPECT_EQ(Order(), (std::vector<const Renderer*>{&ground, &far, &near, &twin, &overlay}))
        << "equal order and depth keep the order they became live";

    const auto items = engine::CollectDrawList(runtime(), *camera);
    EXPECT_FLOAT_EQ(items[1].depth, 20.0f);
    EXPECT_EQ(items[1].kind, engine::RendererKind::Sprite);
    EXPECT_EQ(items[4].sortingOrder, 1);
}

TEST_F(DrawListTest, OnlyLiveRenderersAreListed) {
    auto& shown = Sprite("shown", 3, 0);
    Sprite("disabled", 4, 0).SetEnabled(false);
    Sprite("hidden", 5, 0).GetGameObject().SetActive(false);
    Sprite("destroyed", 6, 0).GetGameObject().Destroy();
    // The step lets the destruction take effect before the list is collected.
    app.Step();
    EXPECT_EQ(Order(), (std::vector<const Renderer*>{&shown}));
}

TEST_F(DrawListTest, LinesSortByTheirPoints) {
    auto& sprite = Sprite("sprite", 10, 0);
    auto& line = Create("Bolt").AddComponent<engine::LineRenderer>();
    // The line's object sits at the origin, so being drawn before the sprite at depth 10 must come
    // from the points at 30 and 40. Once they are removed, its depth falls to 0 and it is drawn
    // last.
    line.SetPositions({{0, 0, 30}, {0, 0, 40}});
    EXPECT_EQ(Order(), (std::vector<const Renderer*>{&line, &sprite}));

    line.SetPositions({});
    EXPECT_EQ(Order(), (std::vector<const Renderer*>{&sprite, &line}))
        << "without points a line sorts at its object";
}

}  // namespace
