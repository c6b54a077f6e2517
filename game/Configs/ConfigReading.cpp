#include "game/Configs/ConfigReading.h"

#include <fmt/format.h>

namespace Vesk::Brimholds::Data {

namespace {

constexpr std::size_t kColourChannels = 4;

}  // namespace

std::string RequiredId(const engine::JsonReader& reader, std::string_view key) {
    const engine::JsonReader field = reader.Child(key);
    std::string text = field.As<std::string>();
    if (text.empty()) {
        field.Fail("expected a non-empty text");
    }
    return text;
}

std::vector<std::string> RequiredIdList(const engine::JsonReader& reader, std::string_view key) {
    std::vector<std::string> ids;
    for (const engine::JsonReader& element : reader.Array(key)) {
        std::string text = element.As<std::string>();
        if (text.empty()) {
            element.Fail("expected a non-empty text");
        }
        ids.push_back(std::move(text));
    }
    return ids;
}

engine::Colour ReadColour(const engine::JsonReader& reader) {
    const std::vector<engine::JsonReader> channels = reader.Elements();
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
    return {values[0].As<float>(), values[1].As<float>()};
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
        const engine::Keyframe key{
            .time = element.Required<float>("Time"),
            .value = element.Required<float>("Value"),
            .inTangent = element.Optional<float>("InTangent", 0.0f),
            .outTangent = element.Optional<float>("OutTangent", 0.0f),
        };
        if (!keys.empty() && key.time <= keys.back().time) {
            element.Child("Time").Fail("keys must be in increasing time order");
        }
        keys.push_back(key);
    }
    return engine::AnimationCurve(std::move(keys));
}

}  // namespace Vesk::Brimholds::Data
