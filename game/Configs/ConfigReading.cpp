/*
 * Turns JSON fields into checked ids, colours, vectors, sizes and curves. The functions that take
 * a key find the child node and then read it, several through a helper that works on the node
 * itself, so that list elements and named fields pass the same checks. A failure is raised on the
 * reader of the offending node, which makes the error point at that entry rather than at the whole
 * object. Arrays of fixed length are counted before they are indexed, and the indexing relies on
 * Fail not returning.
 */
#include "game/Configs/ConfigReading.h"

#include <fmt/format.h>

namespace Vesk::Brimholds::Data {

namespace {

constexpr std::size_t kColourChannels = 4;

// A non-empty text at this node.
std::string ReadId(const engine::JsonReader& field) {
    std::string text = field.As<std::string>();
    if (text.empty()) {
        field.Fail("expected a non-empty text");
    }
    return text;
}

// A non-empty text that names one of the reader's known names of the kind.
std::string ReadKnownId(const engine::JsonReader& field, std::string_view kind) {
    std::string id = ReadId(field);
    // A reader without known names accepts any non-empty id. When it has them, the id must be
    // allowed for this kind, so a clip name does not pass as a sprite merely because it exists.
    if (const engine::KnownNames* known = field.Known(); known && !known->Allows(kind, id)) {
        field.Fail(fmt::format("unknown {} \"{}\"", kind, id));
    }
    return id;
}

// Each element is checked on its own reader, so the error names the bad entry. No minimum count is
// checked here; a caller that needs one must test the result.
std::vector<std::string> ReadKnownIdList(const engine::JsonReader& reader, std::string_view key,
                                         std::string_view kind) {
    std::vector<std::string> ids;
    for (const engine::JsonReader& element : reader.Array(key)) {
        ids.push_back(ReadKnownId(element, kind));
    }
    return ids;
}

}  // namespace

std::string RequiredId(const engine::JsonReader& reader, std::string_view key) {
    return ReadId(reader.Child(key));
}

// Checks only that each text is non-empty; unlike the sprite and clip lists, it does not look at
// the known names.
std::vector<std::string> RequiredIdList(const engine::JsonReader& reader, std::string_view key) {
    std::vector<std::string> ids;
    for (const engine::JsonReader& element : reader.Array(key)) {
        ids.push_back(ReadId(element));
    }
    return ids;
}

std::string RequiredSpriteId(const engine::JsonReader& reader, std::string_view key) {
    return ReadKnownId(reader.Child(key), kSpriteNames);
}

std::vector<std::string> RequiredSpriteIdList(const engine::JsonReader& reader,
                                              std::string_view key) {
    return ReadKnownIdList(reader, key, kSpriteNames);
}

std::string RequiredClipId(const engine::JsonReader& reader, std::string_view key) {
    return ReadKnownId(reader.Child(key), kClipNames);
}

std::vector<std::string> RequiredClipIdList(const engine::JsonReader& reader,
                                            std::string_view key) {
    return ReadKnownIdList(reader, key, kClipNames);
}

engine::Colour ReadColour(const engine::JsonReader& reader) {
    const std::vector<engine::JsonReader> channels = reader.Elements();
    // Alpha has no default: [1, 0, 0] is refused with "found 3 values".
    if (channels.size() != kColourChannels) {
        reader.Fail(
            fmt::format("expected a colour [r, g, b, a], found {} values", channels.size()));
    }
    return {channels[0].As<float>(0.0f, 1.0f), channels[1].As<float>(0.0f, 1.0f),
            channels[2].As<float>(0.0f, 1.0f), channels[3].As<float>(0.0f, 1.0f)};
}

engine::Colour RequiredColour(const engine::JsonReader& reader, std::string_view key) {
    return ReadColour(reader.Child(key));
}

engine::Vec2 RequiredVec2(const engine::JsonReader& reader, std::string_view key) {
    const engine::JsonReader field = reader.Child(key);
    const std::vector<engine::JsonReader> values = field.Elements();
    if (values.size() != 2) {
        field.Fail(fmt::format("expected [x, y], found {} values", values.size()));
    }
    // No range is passed for the components, unlike in RequiredSize.
    return {values[0].As<float>(), values[1].As<float>()};
}

engine::Vec2 RequiredSize(const engine::JsonReader& reader, std::string_view key) {
    const engine::JsonReader field = reader.Child(key);
    const std::vector<engine::JsonReader> values = field.Elements();
    if (values.size() != 2) {
        field.Fail(fmt::format("expected [width, height], found {} values", values.size()));
    }
    // Zero is within the range, so code that divides by a size must handle it.
    return {values[0].As<float>(0.0f, kMaxSize), values[1].As<float>(0.0f, kMaxSize)};
}

engine::Vec3 ReadVec3(const engine::JsonReader& reader) {
    const std::vector<engine::JsonReader> values = reader.Elements();
    if (values.size() != 3) {
        reader.Fail(fmt::format("expected [x, y, z], found {} values", values.size()));
    }
    return {values[0].As<float>(), values[1].As<float>(), values[2].As<float>()};
}

engine::Vec3 RequiredVec3(const engine::JsonReader& reader, std::string_view key) {
    return ReadVec3(reader.Child(key));
}

engine::AnimationCurve RequiredCurve(const engine::JsonReader& reader, std::string_view key) {
    const engine::JsonReader field = reader.Child(key);
    const std::vector<engine::JsonReader> elements = field.Elements();
    if (elements.size() < 2) {
        field.Fail(fmt::format("expected at least 2 keys, found {}", elements.size()));
    }
    std::vector<engine::Keyframe> keys;
    for (const engine::JsonReader& element : elements) {
        // A tangent left out reads as 0, while a missing Time or Value is an error.
        const engine::Keyframe key{
            .time = element.Required<float>("Time"),
            .value = element.Required<float>("Value"),
            .inTangent = element.Optional<float>("InTangent", 0.0f),
            .outTangent = element.Optional<float>("OutTangent", 0.0f),
        };
        // The order is strict, unlike that of colour gradient keys: times 0, 1, 1 fail at the
        // third key. Neighbouring keys therefore have a non-zero time span between them.
        if (!keys.empty() && key.time <= keys.back().time) {
            element.Child("Time").Fail("keys must be in increasing time order");
        }
        keys.push_back(key);
    }
    return engine::AnimationCurve(std::move(keys));
}

}  // namespace Vesk::Brimholds::Data
