/*
 * Checks that SetAlpha replaces the alpha and leaves the other channels alone, both as a constant
 * expression that returns a new colour and as a call that changes a sprite renderer or an image in
 * place.
 */
#include "game/Core/Extension/ColorExtension.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace {

using engine::Colour;
using Vesk::ColorExtension::SetAlpha;

constexpr Colour kTint{0.2f, 0.4f, 0.6f, 1.0f};

TEST(ColorExtension, SetAlphaOnAColourKeepsTheChannels) {
    // Evaluated by the compiler, so a SetAlpha that stopped being constexpr would break the build
    // rather than fail the test.
    static_assert(SetAlpha(kTint, 0.25f) == Colour{0.2f, 0.4f, 0.6f, 0.25f});
}

class ColorExtensionOnDrawables : public ::testing::Test {
protected:
    // Declared before the object because members are destroyed in reverse order: the object goes
    // first, while its runtime still exists.
    engine::Runtime runtime;
    std::unique_ptr<engine::GameObject> object = runtime.CreateTemplate("Drawable");
};

TEST_F(ColorExtensionOnDrawables, SpriteRendererAlphaChangesInPlace) {
    auto& renderer = object->AddComponent<engine::SpriteRenderer>("circle", kTint);
    // A per-renderer override is a different colour and stays as it was.
    renderer.SetColourOverride(engine::Renderer::kColourProperty, Colour::Red());
    for (const float alpha : {0.0f, 0.5f, 1.0f}) {
        SetAlpha(renderer, alpha);
        EXPECT_EQ(renderer.GetColour(), kTint.WithAlpha(alpha));
    }
    EXPECT_EQ(renderer.ColourOverride(engine::Renderer::kColourProperty), Colour::Red());
}

TEST_F(ColorExtensionOnDrawables, ImageAlphaChangesInPlace) {
    auto& image = object->AddComponent<engine::Image>();
    image.SetColour(kTint);
    for (const float alpha : {0.0f, 0.5f, 1.0f}) {
        SetAlpha(image, alpha);
        EXPECT_EQ(image.GetColour(), kTint.WithAlpha(alpha));
    }
}

}  // namespace
