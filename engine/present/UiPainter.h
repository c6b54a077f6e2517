#pragma once
// Draws the UI over the world from the frame's UI draw list, in its order, each item clipped by
// the masks above it: images as their sprite (a plain rect without one) with horizontal, vertical
// or radial fills; texts through the text layout; particle stand-ins as dots while playing.

#include "engine/present/SdlPainter.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

class Image;
class Runtime;
class Text;
class UiParticle;

class UiPainter {
public:
    // The painter is borrowed and must outlive this.
    explicit UiPainter(SdlPainter& painter);

    void Paint(Runtime& runtime);

private:
    void DrawImage(const UiDrawItem& item, const Image& image);
    void DrawRadial(const ScreenRect& rect, Colour colour, const Image& image,
                    SDL_Texture* texture);
    void DrawText(const UiDrawItem& item, const Text& text);
    void DrawParticle(const UiDrawItem& item, const UiParticle& particle);

    SdlPainter& _painter;
};

}  // namespace engine
