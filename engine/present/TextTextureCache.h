#pragma once
// Lines of text rendered once into textures and kept in a bounded cache keyed by text, pixel size
// and weight. Text is rendered white on clear so one texture serves every colour: the drawing
// tints it.

#include <SDL.h>

#include <cstddef>
#include <string>
#include <tuple>

#include "engine/math/Vector.h"
#include "engine/present/FontLibrary.h"
#include "engine/present/LruCache.h"
#include "engine/present/SdlHandles.h"

namespace engine {

struct TextTexture {
    TextureHandle texture;
    int width = 0;
    int height = 0;
};

class TextTextureCache {
public:
    static constexpr std::size_t kCapacity = 256;

    // Both are borrowed and must outlive the cache.
    TextTextureCache(SDL_Renderer& renderer, FontLibrary& fonts);

    // Pixel width and height of one line of text (0 wide when empty).
    [[nodiscard]] Vec2 Measure(const std::string& text, int pixelSize, FontWeight weight);
    // Pixels from one line's top to the next one's.
    [[nodiscard]] int LineHeight(int pixelSize, FontWeight weight);
    [[nodiscard]] std::size_t Size() const { return _textures.Size(); }

    // The rendered line, or null for an empty text or one that could not be rendered (logged).
    // Valid until the next Get.
    [[nodiscard]] const TextTexture* Get(const std::string& text, int pixelSize, FontWeight weight);

private:
    using Key = std::tuple<std::string, int, FontWeight>;

    SDL_Renderer& _renderer;
    FontLibrary& _fonts;
    LruCache<Key, TextTexture> _textures{kCapacity};
};

}  // namespace engine
