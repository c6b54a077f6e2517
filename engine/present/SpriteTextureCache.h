#pragma once
// Procedural sprites rasterised into textures at about the size they are drawn, kept in a bounded
// cache. Each side is rounded up to a power of two (kSmallestSide..kLargestSide), so a sprite
// that grows or shrinks a little keeps its texture; larger draws stretch the largest one. A
// sprite with shapes that keep their own colours is painted once per tint (the tint baked in);
// any other is painted once and tinted as it is drawn.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "engine/present/LruCache.h"
#include "engine/present/SdlHandles.h"
#include "engine/present/ShapeRasteriser.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

class SpriteTextureCache {
public:
    static constexpr std::size_t kCapacity = 1024;

    // What to draw: the texture (null: none) and the colour to modulate it with.
    struct Tinted {
        SDL_Texture* texture = nullptr;
        Colour modulate;
    };
    static constexpr int kSmallestSide = 8;
    static constexpr int kLargestSide = 512;

    // All three are borrowed and must outlive the cache.
    SpriteTextureCache(SDL_Renderer& renderer, const SpriteLibrary& sprites,
                       ShapeRasteriser& rasteriser);

    // The texture side used for a drawn side of this many pixels.
    [[nodiscard]] static int TextureSide(float drawnPixels);
    [[nodiscard]] std::size_t Size() const { return _textures.Size(); }

    // The library sprite for a drawn size in pixels under a tint; no texture for an unknown id
    // (warned once per id) or a texture SDL could not make. Valid until the next Get.
    [[nodiscard]] Tinted Get(std::string_view spriteId, Vec2 drawnSize, Colour tint);
    // Any definition that outlives the cache (the presenter's own shapes).
    [[nodiscard]] Tinted Get(const SpriteDefinition& sprite, Vec2 drawnSize, Colour tint);

private:
    // The definition, both texture sides and the baked tint (0 when none is baked in).
    using Key = std::tuple<const SpriteDefinition*, int, int, std::uint32_t>;

    SDL_Renderer& _renderer;
    const SpriteLibrary& _sprites;
    ShapeRasteriser& _rasteriser;
    LruCache<Key, TextureHandle> _textures{kCapacity};
    std::set<std::string, std::less<>> _reportedUnknown;
};

}  // namespace engine
