#pragma once
// A text label: the raw string as set (markup included, readable through GetText), a font size in
// canvas units, a colour and an alignment in its rect. With rich text on, the markup of
// RichTextParser styles it into runs. Reveal effects can override the alpha of single characters
// (counted in code points of the plain text, line breaks not counted). An outline rings every
// glyph in its own colour, so the text stays readable over a busy picture.

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

// A ring around each glyph: its colour (its alpha times the text's) and width in canvas units.
struct TextOutline {
    Colour colour = Colour::Black();
    float width = 0.0f;

    bool operator==(const TextOutline&) const = default;
};

class Text final : public Graphic {
public:
    static constexpr float kDefaultFontSize = 36.0f;

    // Queries.
    [[nodiscard]] GraphicKind Kind() const override { return GraphicKind::Text; }
    [[nodiscard]] const std::string& GetText() const { return _text; }
    [[nodiscard]] float FontSize() const { return _fontSize; }
    [[nodiscard]] Alignment GetAlignment() const { return _alignment; }
    [[nodiscard]] bool RichTextEnabled() const { return _richText; }
    // The styled runs for the current text, colour and size (colours before canvas-group alpha).
    [[nodiscard]] const RichText& Runs() const;
    [[nodiscard]] std::string PlainText() const { return Runs().PlainText(); }
    [[nodiscard]] std::size_t CharacterCount() const;
    // One alpha factor per character when any was overridden, else empty.
    [[nodiscard]] const std::vector<float>& CharacterAlphas() const { return _characterAlphas; }
    [[nodiscard]] const std::optional<TextOutline>& Outline() const { return _outline; }

    // Commands. A new text clears the character alphas.
    void SetText(std::string text);
    void SetFontSize(float size) { _fontSize = size; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    void SetRichText(bool enabled) { _richText = enabled; }
    // Multiplies one character's alpha (0..1); out-of-range indices are ignored.
    void SetCharacterAlpha(std::size_t index, float alpha);
    void ClearCharacterAlphas() { _characterAlphas.clear(); }
    // None, or a width of 0 or less, draws no outline.
    void SetOutline(std::optional<TextOutline> outline) { _outline = outline; }

private:
    std::string _text;
    float _fontSize = kDefaultFontSize;
    Alignment _alignment = Alignment::UpperLeft;
    bool _richText = true;
    std::vector<float> _characterAlphas;
    std::optional<TextOutline> _outline;

    // The last parse and what it was made from.
    mutable RichText _runs;
    mutable bool _parsed = false;
    mutable std::string _parsedText;
    mutable Colour _parsedColour;
    mutable float _parsedSize = 0.0f;
    mutable bool _parsedRich = true;
};

}  // namespace engine
