#pragma once
// The game font, DejaVu Sans in regular and bold, opened at the pixel sizes text is drawn at.
// Fonts open on first use and stay in a bounded cache; SDL_ttf runs while a library lives.

#include <SDL_ttf.h>

#include <filesystem>
#include <utility>

#include "engine/present/LruCache.h"
#include "engine/present/SdlHandles.h"

namespace engine {

enum class FontWeight { Regular, Bold };

struct FontFiles {
    std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class FontLibrary {
public:
    static constexpr std::size_t kCachedFonts = 24;
    static constexpr int kSmallestSize = 4;
    static constexpr int kLargestSize = 512;

    // Throws std::runtime_error naming the file when SDL_ttf cannot start or the regular font
    // cannot be opened.
    explicit FontLibrary(FontFiles files = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    [[nodiscard]] const FontFiles& Files() const { return _files; }

    // The font at a pixel size (clamped to kSmallestSize..kLargestSize), valid until the next Get.
    // A bold font that cannot be opened falls back to the regular one, logged once.
    [[nodiscard]] TTF_Font& Get(int pixelSize, FontWeight weight);

private:
    using Key = std::pair<int, FontWeight>;

    [[nodiscard]] FontHandle Open(int pixelSize, FontWeight weight);

    FontFiles _files;
    LruCache<Key, FontHandle> _fonts{kCachedFonts};
    bool _boldMissingLogged = false;
};

}  // namespace engine
