#pragma once
// Shared reads for designer data: enums by their declared names (EnumMembers), colours, curves,
// sizes and non-empty ids, sprite and clip ids checked against the names the reader carries.
// Each read fails at the field's JSON pointer like the engine's own reads.

#include "engine/math/Colour.h"
#include "engine/math/Vector.h"
#include "engine/resources/JsonReader.h"
#include "engine/tween/AnimationCurve.h"
#include "game/Utility/EnumMembers.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Brimholds::Data {

// The declared members of E as the engine reader's name table.
template <Utility::DeclaredEnum E>
[[nodiscard]] constexpr auto EnumNamesOf() {
    constexpr auto& members = Utility::MembersOf<E>();
    std::array<engine::EnumName<E>, members.size()> names{};
    for (std::size_t i = 0; i < members.size(); ++i) {
        names[i] = {members[i].name, members[i].value};
    }
    return names;
}

template <Utility::DeclaredEnum E>
inline constexpr auto kEnumNames = EnumNamesOf<E>();

template <Utility::DeclaredEnum E>
[[nodiscard]] E ReadEnum(const engine::JsonReader& reader) {
    return reader.AsEnum(kEnumNames<E>);
}

template <Utility::DeclaredEnum E>
[[nodiscard]] E RequiredEnum(const engine::JsonReader& reader, std::string_view key) {
    return reader.RequiredEnum(key, kEnumNames<E>);
}

template <Utility::DeclaredEnum E>
[[nodiscard]] std::vector<E> RequiredEnumList(const engine::JsonReader& reader,
                                              std::string_view key) {
    std::vector<E> values;
    for (const engine::JsonReader& element : reader.Array(key)) {
        values.push_back(ReadEnum<E>(element));
    }
    return values;
}

// The kinds of names that designer data refers to (see AssetCache).
inline constexpr std::string_view kSpriteNames = "sprite";
inline constexpr std::string_view kClipNames = "clip";

// A text that must not be empty: names, texts, template names.
[[nodiscard]] std::string RequiredId(const engine::JsonReader& reader, std::string_view key);
[[nodiscard]] std::vector<std::string> RequiredIdList(const engine::JsonReader& reader,
                                                      std::string_view key);
// An id that must name a sprite, or a sound clip, when the reader carries those names.
[[nodiscard]] std::string RequiredSpriteId(const engine::JsonReader& reader, std::string_view key);
[[nodiscard]] std::vector<std::string> RequiredSpriteIdList(const engine::JsonReader& reader,
                                                            std::string_view key);
[[nodiscard]] std::string RequiredClipId(const engine::JsonReader& reader, std::string_view key);
[[nodiscard]] std::vector<std::string> RequiredClipIdList(const engine::JsonReader& reader,
                                                          std::string_view key);

// [r, g, b, a], each in [0, 1].
[[nodiscard]] engine::Colour ReadColour(const engine::JsonReader& reader);
[[nodiscard]] engine::Colour RequiredColour(const engine::JsonReader& reader, std::string_view key);

// [x, y].
[[nodiscard]] engine::Vec2 RequiredVec2(const engine::JsonReader& reader, std::string_view key);
// [width, height], each in [0, kMaxSize].
inline constexpr float kMaxSize = 10000.0f;
[[nodiscard]] engine::Vec2 RequiredSize(const engine::JsonReader& reader, std::string_view key);
// [x, y, z].
[[nodiscard]] engine::Vec3 ReadVec3(const engine::JsonReader& reader);
[[nodiscard]] engine::Vec3 RequiredVec3(const engine::JsonReader& reader, std::string_view key);

// Keys {"Time", "Value", optional "InTangent", "OutTangent"}, at least two, in time order.
[[nodiscard]] engine::AnimationCurve RequiredCurve(const engine::JsonReader& reader,
                                                   std::string_view key);

}  // namespace Vesk::Brimholds::Data
