/*
 * Opens fonts on demand and caches them by clamped size and weight. The constructor starts SDL_ttf
 * and opens the regular font once, so a missing file shows up at start rather than at the first
 * text drawn.
 */
#include "engine/present/FontLibrary.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

FontHandle OpenFile(const std::filesystem::path& file, int pixelSize) {
    return FontHandle(TTF_OpenFont(file.string().c_str(), pixelSize));
}

}  // namespace

FontLibrary::FontLibrary(FontFiles files) : _files(std::move(files)) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("Fonts: SDL_ttf does not start (") + TTF_GetError() +
                                 ")");
    }
    FontHandle probe = OpenFile(_files.regular, kSmallestSize);
    if (!probe) {
        // The reason is copied before the shutdown, which is needed here because a throwing
        // constructor never runs its destructor.
        const std::string reason = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error("Fonts: cannot open '" + _files.regular.string() + "' (" + reason +
                                 ")");
    }
    _fonts.Insert({kSmallestSize, FontWeight::Regular}, std::move(probe));
}

// Fonts close before SDL_ttf stops.
FontLibrary::~FontLibrary() {
    _fonts.Clear();
    TTF_Quit();
}

TTF_Font& FontLibrary::Get(int pixelSize, FontWeight weight) {
    // Clamping before the lookup lets sizes 600 and 512 share one entry.
    const int size = std::clamp(pixelSize, kSmallestSize, kLargestSize);
    const Key key{size, weight};
    if (FontHandle* cached = _fonts.Find(key)) {
        return **cached;
    }
    // Inserting may evict and close another font, which ends references handed out earlier.
    return *_fonts.Insert(key, Open(size, weight));
}

FontHandle FontLibrary::Open(int pixelSize, FontWeight weight) {
    if (weight == FontWeight::Bold) {
        if (FontHandle bold = OpenFile(_files.bold, pixelSize)) {
            return bold;
        }
        // The regular font returned below is cached under the bold key; a new size tries the bold
        // file again, hence the flag.
        if (!_boldMissingLogged) {
            _boldMissingLogged = true;
            Log::Warning("Fonts: cannot open '{}' ({}); bold text uses the regular font",
                         _files.bold.string(), TTF_GetError());
        }
    }
    FontHandle regular = OpenFile(_files.regular, pixelSize);
    if (!regular) {
        // It opened at start-up; failing now means the file went away under us.
        throw std::runtime_error("Fonts: cannot open '" + _files.regular.string() + "' (" +
                                 TTF_GetError() + ")");
    }
    return regular;
}

}  // namespace engine
