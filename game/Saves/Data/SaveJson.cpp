/*
 * Turns members of a JSON object into typed values held by the caller. The optional reads share
 * one path: Member looks the name up, an absent member leaves the caller's default alone, and one
 * of the wrong type ends in WrongType, which throws SaveReadError. A field is assigned only after
 * its check, so a failed read leaves it unchanged.
 */
#include "game/Saves/Data/SaveJson.h"

#include <limits>

namespace Vesk::Brimholds::Saves::Data {

namespace {

// The pointer refers into the object and must not outlive it. A value that is no object finds
// nothing, so it reads as an absent member.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

[[noreturn]] void WrongType(const nlohmann::json& value, std::string_view what,
                            std::string_view wanted) {
    throw SaveReadError(
        fmt::format(R"("{}" is {} ({}), not {})", what, value.dump(), value.type_name(), wanted));
}

}  // namespace

void RequireObject(const nlohmann::json& value, std::string_view record) {
    if (!value.is_object()) {
        throw SaveReadError(fmt::format("{} is {}, not an object", record, value.type_name()));
    }
}

std::int32_t ReadVersion(const nlohmann::json& object) {
    std::int32_t version = 0;
    ReadInt32(object, "CurrentVersion", version);
    return version;
}

std::int32_t AsInt32(const nlohmann::json& value, std::string_view what) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // The parser stores non-negative integers as unsigned, and is_number_integer is true for those
    // too, so they are tested first. 2147483648 is above kMax and falls through to WrongType, as
    // does 3.0, which is a float.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(kMax)) {
            return static_cast<std::int32_t>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= kMin && number <= kMax) {
            return static_cast<std::int32_t>(number);
        }
    }
    WrongType(value, what, "a 32-bit integer");
}

void ReadInt32(const nlohmann::json& object, std::string_view name, std::int32_t& field) {
    if (const nlohmann::json* member = Member(object, name)) {
        field = AsInt32(*member, name);
    }
}

void ReadBool(const nlohmann::json& object, std::string_view name, bool& field) {
    if (const nlohmann::json* member = Member(object, name)) {
        if (!member->is_boolean()) {
            WrongType(*member, name, "a boolean");
        }
        field = member->get<bool>();
    }
}

void ReadFloat(const nlohmann::json& object, std::string_view name, float& field) {
    if (const nlohmann::json* member = Member(object, name)) {
        // is_number also covers integers, so a stored 3 reads as 3.0.
        if (!member->is_number()) {
            WrongType(*member, name, "a number");
        }
        field = member->get<float>();
    }
}

void ReadString(const nlohmann::json& object, std::string_view name, std::string& field) {
    if (const nlohmann::json* member = Member(object, name)) {
        if (!member->is_string()) {
            WrongType(*member, name, "a text");
        }
        field = member->get<std::string>();
    }
}

// With a floor of 1, a value of -4 is logged and comes back as 1.
std::int32_t AtLeast(std::int32_t value, std::int32_t floor, std::string_view what) {
    if (value >= floor) {
        return value;
    }
    engine::Log::Warning("{} is {} in the save file, below {}; using {}", what, value, floor,
                         floor);
    return floor;
}

}  // namespace Vesk::Brimholds::Saves::Data
