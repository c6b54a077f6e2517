/*
 * Measures text and renders it through the font library's fonts. Get looks in the cache first and
 * renders only on a miss, storing the outcome whether or not it succeeded, and callers see a
 * failed entry as null.
 */
#include "engine/present/TextTextureCache.h"

#include "engine/core/Log.h"

namespace engine {

TextTextureCache::TextTextureCache(SDL_Renderer& renderer, FontLibrary& fonts)
    : _renderer(renderer), _fonts(fonts) {}

Vec2 TextTextureCache::Measure(const std::string& text, int pixelSize, FontWeight weight) {
    TTF_Font& font = _fonts.Get(pixelSize, weight);
    int width = 0;
    // Set before measuring, so an empty text still reports the font's height.
    int height = TTF_FontHeight(&font);
    if (!text.empty() && TTF_SizeUTF8(&font, text.c_str(), &width, &height) != 0) {
        width = 0;
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

int TextTextureCache::LineHeight(int pixelSize, FontWeight weight) {
    return TTF_FontLineSkip(&_fonts.Get(pixelSize, weight));
}

const TextTexture* TextTextureCache::Get(const std::string& text, int pixelSize,
                                         FontWeight weight) {
    if (text.empty()) {
        return nullptr;
    }
    Key key{text, pixelSize, weight};
    if (const TextTexture* cached = _textures.Find(key)) {
        // An entry without a texture records an earlier failure and is not tried again while it
        // stays cached.
        return cached->texture ? cached : nullptr;
    }
    TextTexture rendered;
    SurfaceHandle surface(
        TTF_RenderUTF8_Blended(&_fonts.Get(pixelSize, weight), text.c_str(), {255, 255, 255, 255}));
    if (surface) {
        rendered.texture.reset(SDL_CreateTextureFromSurface(&_renderer, surface.get()));
        rendered.width = surface->w;
        rendered.height = surface->h;
    }
    if (!rendered.texture) {
        // Remembered as a failure so it is reported once, not every frame.
        Log::Warning("Text: cannot render \"{}\" at {} px ({})", text, pixelSize, SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(rendered.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(rendered.texture.get(), SDL_ScaleModeLinear);
    }
    // The result is checked on the stored entry because the move has emptied the local one.
    const TextTexture& stored = _textures.Insert(key, std::move(rendered));
    return stored.texture ? &stored : nullptr;
}

}  // namespace engine
