/*
 * Turns a sprite request into a texture and the colour to draw it with. The id overload looks up
 * the definition and passes it to the definition overload, which splits the tint between painted
 * pixels and draw-time modulation, then searches the cache and rasterises on a miss. A failed
 * texture is stored as well, so it is neither retried nor logged again while its entry stays
 * cached.
 */
#include "engine/present/SpriteTextureCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

SpriteTextureCache::SpriteTextureCache(SDL_Renderer& renderer, const SpriteLibrary& sprites,
                                       ShapeRasteriser& rasteriser)
    : _renderer(renderer), _sprites(sprites), _rasteriser(rasteriser) {}

// Doubles from the smallest side until it covers the request: 100 pixels gives 8, 16, 32, 64, 128.
// Zero gives 8, and anything over 512 stays at 512.
int SpriteTextureCache::TextureSide(float drawnPixels) {
    int side = kSmallestSide;
    while (side < kLargestSide && static_cast<float>(side) < drawnPixels) {
        side *= 2;
    }
    return side;
}

SpriteTextureCache::Tinted SpriteTextureCache::Get(std::string_view spriteId, Vec2 drawnSize,
                                                   Colour tint) {
    const SpriteDefinition* sprite = _sprites.Find(spriteId);
    if (sprite == nullptr) {
        if (_reportedUnknown.emplace(spriteId).second) {
            Log::Warning("Sprites: unknown sprite id '{}'; drawn as a plain quad", spriteId);
        }
        return {nullptr, tint};
    }
    return Get(*sprite, drawnSize, tint);
}

SpriteTextureCache::Tinted SpriteTextureCache::Get(const SpriteDefinition& sprite, Vec2 drawnSize,
                                                   Colour tint) {
    const bool baked = sprite.HasOwnColours();
    // Clamping first keeps an out-of-range channel from spilling into its neighbour's bits in the
    // packed key.
    const auto byte = [](float channel) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    // The marker bit keeps a baked black apart from "nothing baked".
    const std::uint32_t bakedTint =
        baked ? (1u << 24) | (byte(tint.r) << 16) | (byte(tint.g) << 8) | byte(tint.b) : 0u;
    // Rebuilt from the rounded bytes, so all tints sharing a key paint the same pixels whichever
    // came first. Alpha is left to the modulate colour, so a fading sprite reuses one texture.
    const Colour bakedColour{static_cast<float>(byte(tint.r)) / 255.0f,
                             static_cast<float>(byte(tint.g)) / 255.0f,
                             static_cast<float>(byte(tint.b)) / 255.0f, 1.0f};
    const Colour modulate = baked ? Colour{1.0f, 1.0f, 1.0f, tint.a} : tint;

    // A negative (mirrored) size shares the texture of its positive twin.
    const Key key{&sprite, TextureSide(std::fabs(drawnSize.x)), TextureSide(std::fabs(drawnSize.y)),
                  bakedTint};
    if (TextureHandle* cached = _textures.Find(key)) {
        return {cached->get(), modulate};
    }
    TextureHandle texture;
    if (SurfaceHandle surface = _rasteriser.Rasterise(sprite, std::get<1>(key), std::get<2>(key),
                                                      baked ? bakedColour : Colour::White())) {
        texture.reset(SDL_CreateTextureFromSurface(&_renderer, surface.get()));
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    } else {
        Log::Warning("Sprites: cannot make a {}x{} texture ({})", std::get<1>(key),
                     std::get<2>(key), SDL_GetError());
    }
    return {_textures.Insert(key, std::move(texture)).get(), modulate};
}

}  // namespace engine
