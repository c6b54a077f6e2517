/*
 * Draws runtime frames into a memory surface and reads pixels or PNG files back from it. The
 * software renderer writes into the surface and the canvas draws through the renderer, so they are
 * made in that order and destroyed in reverse. Polling never reports a quit, so a caller must
 * limit the number of frames.
 */
#include "engine/present/OffscreenPresenter.h"

#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

SurfaceHandle MakeSurface(int width, int height) {
    // A width or height of zero or less becomes 1, so the surface is not empty.
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(
        0, width > 0 ? width : 1, height > 0 ? height : 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        throw std::runtime_error(std::string("Offscreen: cannot make a ") + std::to_string(width) +
                                 "x" + std::to_string(height) + " surface (" + SDL_GetError() +
                                 ")");
    }
    return surface;
}

RendererHandle MakeRenderer(SDL_Surface& surface) {
    RendererHandle renderer(SDL_CreateSoftwareRenderer(&surface));
    if (!renderer) {
        throw std::runtime_error(std::string("Offscreen: cannot make a software renderer (") +
                                 SDL_GetError() + ")");
    }
    return renderer;
}

}  // namespace

OffscreenPresenter::OffscreenPresenter(SpriteLibrary sprites, int width, int height,
                                       FontFiles fonts)
    : _surface(MakeSurface(width, height)),
      _renderer(MakeRenderer(*_surface)),
      _canvas(*_renderer, std::move(sprites), std::move(fonts)) {}

SDL_Color OffscreenPresenter::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) {
        return {0, 0, 0, 0};
    }
    // Rows lie pitch bytes apart, which can be more than the width times 4.
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + x * 4, sizeof(pixel));
    SDL_Color colour{};
    SDL_GetRGBA(pixel, _surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

bool OffscreenPresenter::PollEvents(Runtime& runtime) {
    runtime.GetScreen().SetSize(_surface->w, _surface->h);
    return true;
}

void OffscreenPresenter::Present(Runtime& runtime) {
    runtime.GetScreen().SetSize(_surface->w, _surface->h);
    ++_framesPresented;
    // The counter is already raised, so numbers start at 1: asked for frame 3, calls 1 and 2
    // return here and leave the surface untouched.
    if (_onlyFrame && *_onlyFrame != _framesPresented) {
        return;
    }
    _canvas.Draw(runtime);
    // Runs the queued drawing into the surface.
    SDL_RenderPresent(_renderer.get());
    ++_framesDrawn;
}

bool OffscreenPresenter::SavePng(const std::filesystem::path& path) const {
    // Undrawn frames do not count, so a run that ended before the chosen frame fails here instead
    // of saving a blank image.
    if (_framesDrawn == 0) {
        Log::Error("Screenshot: no frame was drawn to write to '{}'", path.string());
        return false;
    }
    if (IMG_SavePNG(_surface.get(), path.string().c_str()) != 0) {
        Log::Error("Screenshot: cannot write '{}' ({})", path.string(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
