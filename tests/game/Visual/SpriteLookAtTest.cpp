/*
 * Checks a component that tilts an object and derives its sprites' sorting order from depth. The
 * depth formula is tested alone first, then through the component, once driving a single renderer
 * and once driving the renderers of a whole child tree.
 */
#include "game/Visual/SpriteLookAt.h"

#include <gtest/gtest.h>

#include "VisualFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Vec3;
using Vesk::SpriteLookAt;

TEST(SpriteLookAtOrderTest, NearerObjectsSortOnTopWithHalvesToEven) {
    struct Case {
        float z;
        int order;
    };
    // The cases fit 10 - z / 4, rounded half to even and held within [0, 20]: z = 30 gives 2.5 and
    // so 2, z = -30 gives 17.5 and so 18, while z = 90 gives -12.5 and so 0.
    const Case cases[] = {{0.0f, 10}, {35.0f, 1},   {30.0f, 2},   {40.0f, 0},
                          {90.0f, 0}, {-40.0f, 20}, {-75.0f, 20}, {-30.0f, 18}};
    for (const Case& c : cases) {
        EXPECT_EQ(SpriteLookAt::OrderForDepth(c.z), c.order) << "z " << c.z;
    }
}

class SpriteLookAtTest : public VisualTesting::VisualFixture {};

TEST_F(SpriteLookAtTest, LeansAndSortsItsRendererAndFollowsDepthAtRunTime) {
    engine::GameObject& object = _scene->CreateObject("Sprite");
    object.GetTransform().SetLocalScale(Vec3{2, 3, 4});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    object.AddComponent<SpriteLookAt>(true, 35.0f, true, SpriteLookAt::Mode::SpriteRenderer,
                                      engine::Ref<engine::SpriteRenderer>(&renderer));
    EXPECT_EQ(renderer.SortingOrder(), 10);
    ExpectNear(object.GetTransform().LocalRotation().EulerAngles(), Vec3{35, 0, 0});
    // The x scale is set to -1 rather than negated, since it began at 2; y and z are kept.
    ExpectNear(object.GetTransform().LocalScale(), Vec3{-1, 3, 4});

    object.GetTransform().SetLocalPosition(Vec3{0, 0, 35});
    _app.Step();
    EXPECT_EQ(renderer.SortingOrder(), 1);
}

TEST_F(SpriteLookAtTest, OutsideRunTimeItSortsOnlyWhenEnabledAndGroupModeSortsTheTree) {
    engine::GameObject& object = _scene->CreateObject("Group");
    auto& body = object.CreateChild("Body").AddComponent<engine::SpriteRenderer>();
    auto& shadow = object.CreateChild("Shadow").AddComponent<engine::SpriteRenderer>();
    // The depth is set before the component is added, because here the order is taken on enabling.
    object.GetTransform().SetLocalPosition(Vec3{0, 0, 30});
    object.AddComponent<SpriteLookAt>(false, 20.0f, false, SpriteLookAt::Mode::SortingGroup,
                                      engine::Ref<engine::SpriteRenderer>());
    EXPECT_EQ(body.SortingOrder(), 2);
    EXPECT_EQ(shadow.SortingOrder(), 2);
    ExpectNear(object.GetTransform().LocalScale(), Vec3{1, 1, 1});

    object.GetTransform().SetLocalPosition(Vec3{0, 0, -40});
    // A frame passes without re-sorting; only the disable and enable below turn z = -40 into order
    // 20.
    _app.Step();
    EXPECT_EQ(body.SortingOrder(), 2);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(body.SortingOrder(), 20);
}

}  // namespace
