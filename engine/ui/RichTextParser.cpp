/*
 * Scans text once, left to right, and splits it into runs of one style on one line. Parse asks
 * Markup to apply each bracketed tag and passes the resulting style to RunBuilder; a tag that
 * Markup refuses stays in the output as ordinary characters. Plain shares the line break handling
 * but leaves all tags as text.
 */
#include "engine/ui/RichTextParser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace {

// Collects characters into runs, starting a new run at every change of style or line.
class RunBuilder {
public:
    RunBuilder(Colour colour, float size) : _colour(colour), _size(size) {}

    void Append(char c) { _pending += c; }
    void Append(std::string_view text) { _pending += text; }
    void SetStyle(Colour colour, float size) {
        // A tag that leaves the style as it was does not split the run.
        if (colour != _colour || size != _size) {
            Flush();
            _colour = colour;
            _size = size;
        }
    }
    void LineBreak() {
        // Must come before the increment, or the pending text would be put on the next line.
        Flush();
        ++_line;
    }
    // Ends the builder's use, as the result is moved out. The flag separates an empty text, with 0
    // lines, from a lone line break, which has no runs but 2 lines.
    RichText Finish(bool empty) {
        Flush();
        _result.lineCount = empty ? 0 : _line + 1;
        return std::move(_result);
    }

private:
    void Flush() {
        if (!_pending.empty()) {
            _result.runs.push_back({std::move(_pending), _colour, _size, _line});
            // A moved-from string has an unspecified value, so it is cleared before more text is
            // added.
            _pending.clear();
        }
    }

    RichText _result;
    std::string _pending;
    Colour _colour;
    float _size;
    int _line = 0;
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast matters because tolower is undefined for negative char values other than EOF.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

std::string_view Unquote(std::string_view value) {
    // Only a matching pair is removed; a lone or mismatched quote stays and makes the value fail
    // to parse.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Expects at least two characters, which the length check in ParseColour ensures. Both are tested
// first because from_chars alone would take "1g" as 1 and "-f" as -15.
std::optional<int> HexByte(std::string_view digits) {
    if (!std::isxdigit(static_cast<unsigned char>(digits[0])) ||
        !std::isxdigit(static_cast<unsigned char>(digits[1]))) {
        return std::nullopt;
    }
    int byte = 0;
    std::from_chars(digits.data(), digits.data() + 2, byte, 16);
    return byte;
}

std::optional<Colour> ParseColour(std::string_view value, float baseAlpha) {
    value = Unquote(value);
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9)) {
        return std::nullopt;
    }
    // Alpha starts at 1 for the six-digit form, so such a colour takes the base alpha. With eight
    // digits the two multiply: "#FF000080" over a base alpha of 0.5 gives about 0.25.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i * 2 + 1 < value.size(); ++i) {
        const std::optional<int> byte = HexByte(value.substr(1 + i * 2, 2));
        if (!byte) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(*byte) / 255.0f;
    }
    return Colour{channels[0], channels[1], channels[2], channels[3] * baseAlpha};
}

// Accepts an absolute size, a signed offset or a percentage. With a base of 20, "30" gives 30,
// "+4" gives 24, "-4" gives 16 and "150%" gives 30, while "-25" falls below zero and is refused.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    value = Unquote(value);
    const bool relative = !value.empty() && (value.front() == '+' || value.front() == '-');
    const bool negative = relative && value.front() == '-';
    if (relative) {
        value.remove_prefix(1);
    }
    const bool percent = !value.empty() && value.back() == '%';
    if (percent) {
        value.remove_suffix(1);
    }
    // A sign together with a percent is refused, as is a value with no digits left.
    if (value.empty() || (relative && percent)) {
        return std::nullopt;
    }
    float number = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be used up, so "12px" fails. The negative check catches a second sign,
    // as in "+-5".
    if (error != std::errc{} || end != value.data() + value.size() || !std::isfinite(number) ||
        number < 0.0f) {
        return std::nullopt;
    }
    float size = number;
    if (percent) {
        size = baseSize * number / 100.0f;
    } else if (relative) {
        size = baseSize + (negative ? -number : number);
    }
    if (size < 0.0f) {
        return std::nullopt;
    }
    return size;
}

// The markup state: stacks of open colours and sizes, the base at the bottom of each.
class Markup {
public:
    Markup(Colour baseColour, float baseSize)
        : _baseAlpha(baseColour.a), _baseSize(baseSize), _colours{baseColour}, _sizes{baseSize} {}

    [[nodiscard]] Colour CurrentColour() const { return _colours.back(); }
    [[nodiscard]] float CurrentSize() const { return _sizes.back(); }

    // Applies a tag (the text between the brackets); false when it is not one we understand.
    bool Apply(std::string_view tag) {
        if (!tag.empty() && tag.front() == '/') {
            const std::string name = Lower(tag.substr(1));
            if (name == "color") {
                // A closing tag with nothing open still counts as applied, so it vanishes from the
                // text and the base style remains.
                Pop(_colours);
                return true;
            }
            if (name == "size") {
                Pop(_sizes);
                return true;
            }
            return false;
        }
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) {
            return false;
        }
        const std::string name = Lower(tag.substr(0, equals));
        const std::string_view value = tag.substr(equals + 1);
        if (name == "color") {
            // Sizes and colours are worked out from the base values, not the enclosing tag, so
            // nested percentages do not compound.
            if (const std::optional<Colour> colour = ParseColour(value, _baseAlpha)) {
                _colours.push_back(*colour);
                return true;
            }
        } else if (name == "size") {
            if (const std::optional<float> size = ParseSize(value, _baseSize)) {
                _sizes.push_back(*size);
                return true;
            }
        }
        return false;
    }

private:
    template <class T>
    static void Pop(std::vector<T>& stack) {
        // The base entry is never popped, which keeps back() valid for the current style.
        if (stack.size() > 1) {
            stack.pop_back();
        }
    }

    float _baseAlpha;
    float _baseSize;
    std::vector<Colour> _colours;
    std::vector<float> _sizes;
};

// A line break at position i: its length in characters (0 when there is none).
std::size_t LineBreakAt(std::string_view text, std::size_t i) {
    if (text[i] == '\n') {
        return 1;
    }
    // A backslash followed by the letter n also breaks the line, and both characters are consumed.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
        return 2;
    }
    return 0;
}

}  // namespace

RichText RichTextParser::Parse(std::string_view text, Colour baseColour, float baseSize) {
    RunBuilder builder(baseColour, baseSize);
    Markup markup(baseColour, baseSize);
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t lineBreak = LineBreakAt(text, i)) {
            builder.LineBreak();
            i += lineBreak;
            continue;
        }
        if (text[i] == '<') {
            // If no bracket closes or the tag is refused, only the '<' is kept as text and
            // scanning goes on from the next character. In "a < b <size=30>" the first attempt
            // fails and the real tag is still found.
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos &&
                markup.Apply(text.substr(i + 1, close - i - 1))) {
                // Colour and size are passed together, since a closing tag may bring back either
                // one from its stack.
                builder.SetStyle(markup.CurrentColour(), markup.CurrentSize());
                i = close + 1;
                continue;
            }
        }
        builder.Append(text[i]);
        ++i;
    }
    return builder.Finish(text.empty());
}

RichText RichTextParser::Plain(std::string_view text, Colour baseColour, float baseSize) {
    RunBuilder builder(baseColour, baseSize);
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t lineBreak = LineBreakAt(text, i)) {
            builder.LineBreak();
            i += lineBreak;
        } else {
            builder.Append(text[i]);
            ++i;
        }
    }
    return builder.Finish(text.empty());
}

}  // namespace engine
