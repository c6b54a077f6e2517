/*
 * Parses the text into styled runs on demand and caches them together with the inputs they came
 * from. Character counts and alphas are based on those runs, so markup that was understood takes
 * no index.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RichTextParser.h"

namespace engine {

namespace {
// In UTF-8, bytes of the form 10xxxxxx continue a character, so counting the others counts code
// points: a two-byte letter counts once.
bool StartsCodePoint(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
}
}  // namespace

const RichText& Text::Runs() const {
    const Colour colour = GetColour();
    // Comparing the inputs here means setters need not invalidate the cache.
    if (!_parsed || _parsedText != _text || _parsedColour != colour || _parsedSize != _fontSize ||
        _parsedRich != _richText) {
        _runs = _richText ? RichTextParser::Parse(_text, colour, _fontSize)
                          : RichTextParser::Plain(_text, colour, _fontSize);
        _parsed = true;
        _parsedText = _text;
        _parsedColour = colour;
        _parsedSize = _fontSize;
        _parsedRich = _richText;
    }
    return _runs;
}

std::size_t Text::CharacterCount() const {
    std::size_t count = 0;
    for (const TextRun& run : Runs().runs) {
        count += static_cast<std::size_t>(std::ranges::count_if(run.text, StartsCodePoint));
    }
    return count;
}

void Text::SetText(std::string text) {
    _text = std::move(text);
    _characterAlphas.clear();
}

void Text::SetCharacterAlpha(std::size_t index, float alpha) {
    const std::size_t count = CharacterCount();
    if (index >= count) {
        return;
    }
    // A count that no longer matches, for instance after rich text was switched, resets all
    // characters to opaque before this one is set.
    if (_characterAlphas.size() != count) {
        _characterAlphas.assign(count, 1.0f);
    }
    _characterAlphas[index] = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace engine
