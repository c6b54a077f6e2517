#include "engine/present/SpriteTextureCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

SpriteTextureCache::SpriteTextureCache(SDL_Renderer& renderer, const SpriteLibrary& sprites,
                                       ShapeRasteriser& rasteriser)
    : _renderer(renderer), _sprites(sprites), _rasteriser(rasteriser) {}

int SpriteTextureCache::TextureSide(float drawnPixels) {
    int side = kSmallestSide;
    while (side < kLargestSide && static_cast<float>(side) < drawnPixels) {
        side *= 2;
    }
    return side;
}

SDL_Texture* SpriteTextureCache::Get(std::string_view spriteId, Vec2 drawnSize) {
    const SpriteDefinition* sprite = _sprites.Find(spriteId);
    if (sprite == nullptr) {
        if (_reportedUnknown.emplace(spriteId).second) {
            Log::Warning("Sprites: unknown sprite id '{}'; drawn as a plain quad", spriteId);
        }
        return nullptr;
    }
    return Get(*sprite, drawnSize);
}

SDL_Texture* SpriteTextureCache::Get(const SpriteDefinition& sprite, Vec2 drawnSize) {
    const Key key{&sprite, TextureSide(std::fabs(drawnSize.x)),
                  TextureSide(std::fabs(drawnSize.y))};
    if (TextureHandle* cached = _textures.Find(key)) {
        return cached->get();
    }
    TextureHandle texture;
    if (SurfaceHandle surface = _rasteriser.Rasterise(sprite, std::get<1>(key), std::get<2>(key))) {
        texture.reset(SDL_CreateTextureFromSurface(&_renderer, surface.get()));
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    } else {
        Log::Warning("Sprites: cannot make a {}x{} texture ({})", std::get<1>(key),
                     std::get<2>(key), SDL_GetError());
    }
    return _textures.Insert(key, std::move(texture)).get();
}

}  // namespace engine
