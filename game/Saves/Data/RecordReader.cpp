/*
 * Turns loosely typed JSON into typed fields, repairing what it can. Whole numbers are first
 * widened to 64 bits, then moved into the field's range; other types must pass a JSON type test
 * before they are copied. Each repair goes through RecordRepairs, which logs and counts it, while
 * an absent member is skipped without a repair. A field is assigned only once its value is
 * accepted, so defaults survive a failed read.
 */
#include "game/Saves/Data/RecordReader.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

#include <cmath>

namespace Vesk::Brimholds::Saves::Data {

namespace {

// The value as a 64-bit whole number, saturated; nothing when it is not one.
std::optional<std::int64_t> WholeNumber(const nlohmann::json& value) {
    constexpr auto kInt64Max = std::numeric_limits<std::int64_t>::max();
    // The unsigned test must come first: is_number_integer is also true for unsigned numbers, and
    // reading one above the signed 64-bit maximum as signed would turn it negative.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(kInt64Max) ? kInt64Max
                                                              : static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 3.0 passes as 3, while 3.5 is refused rather than rounded.
        if (std::isfinite(number) && std::trunc(number) == number) {
            // Beyond 2^62 the exact value no longer matters: it saturates either way.
            constexpr double kLimit = 4.6e18;
            // Clamping comes before the cast because converting a double outside the 64-bit range
            // is undefined.
            return static_cast<std::int64_t>(std::clamp(number, -kLimit, kLimit));
        }
    }
    return std::nullopt;
}

}  // namespace

void RecordRepairs::Add(std::string_view field, std::string_view problem) {
    // Goes through the other overload, so the repair is counted once.
    Add(fmt::format("{} {}", field, problem));
}

void RecordRepairs::Add(std::string_view message) {
    ++_count;
    engine::Log::Warning(message);
}

std::optional<std::int32_t> ReadWholeNumber(const nlohmann::json& value, std::string_view field,
                                            IntRange range, RecordRepairs& repairs) {
    const std::optional<std::int64_t> number = WholeNumber(value);
    if (!number) {
        repairs.Add(field, fmt::format("holds {}, not a whole number", engine::JsonPreview(value)));
        return std::nullopt;
    }
    // The comparisons run on the 64-bit number; narrowing first would let 4294967297 pass as 1.
    if (*number < range.Min) {
        repairs.Add(field, fmt::format("is {} in the save file, below {}; using {}", *number,
                                       range.Min, range.Min));
        return range.Min;
    }
    if (*number > range.Max) {
        repairs.Add(field, fmt::format("is {} in the save file, above {}; using {}", *number,
                                       range.Max, range.Max));
        return range.Max;
    }
    return static_cast<std::int32_t>(*number);
}

std::int32_t ReadStoredVersion(const nlohmann::json& value, std::string_view record,
                               RecordRepairs& repairs) {
    const auto version = value.is_object() ? value.find("CurrentVersion") : value.end();
    // A missing version is an ordinary case here, so it returns 0 without counting a repair.
    if (!value.is_object() || version == value.end()) {
        return 0;
    }
    const std::string field = fmt::format("{}.CurrentVersion", record);
    // Floating-point numbers fail this test, so a stored 2.0 reads as version 0, although
    // ReadWholeNumber would accept it as 2.
    const bool int32 = version->is_number_integer() && WholeNumber(*version).value_or(-1) <=
                                                           std::numeric_limits<std::int32_t>::max();
    if (!int32) {
        repairs.Add(field, fmt::format("holds {}, not a 32-bit integer; read as version 0",
                                       engine::JsonPreview(*version)));
        return 0;
    }
    const auto number = static_cast<std::int32_t>(*WholeNumber(*version));
    if (number < 0) {
        repairs.Add(field, fmt::format("is {}; read as version 0", number));
        return 0;
    }
    return number;
}

RecordReader::RecordReader(const nlohmann::json& value, std::string path, RecordRepairs& repairs)
    : _value(&value), _path(std::move(path)), _repairs(&repairs) {
    // With no object there are no members to fall back from, so this throws instead of counting a
    // repair.
    if (!value.is_object()) {
        throw SaveReadError(
            fmt::format("{} holds {}, not an object", _path, engine::JsonPreview(value)));
    }
}

std::string RecordReader::FieldPath(std::string_view name) const {
    // Paths nest: a reader at "General.Units[1]" names its member "General.Units[1].x".
    return fmt::format("{}.{}", _path, name);
}

std::optional<RecordReader> ReadEntry(const nlohmann::json& element, std::string path,
                                      RecordRepairs& repairs) {
    // Testing before the constructor runs keeps it from throwing, so a bad list entry costs only
    // itself and not the whole record.
    if (!element.is_object()) {
        repairs.Add(path,
                    fmt::format("holds {}, not an object; dropped", engine::JsonPreview(element)));
        return std::nullopt;
    }
    return RecordReader(element, std::move(path), repairs);
}

bool RecordReader::Int32(std::string_view name, std::int32_t& field, IntRange range) const {
    // Looks the member up directly instead of through Member, because ReadWholeNumber does its own
    // type check and also takes floats without a fraction.
    const auto member = _value->find(name);
    if (member == _value->end()) {
        return false;
    }
    const std::optional<std::int32_t> number =
        ReadWholeNumber(*member, FieldPath(name), range, *_repairs);
    if (number) {
        field = *number;
    }
    // A number moved into the range still counts as read; false means absent or not a whole
    // number.
    return number.has_value();
}

bool RecordReader::Bool(std::string_view name, bool& field) const {
    // Only JSON booleans pass, so a stored 0 or 1 keeps the default.
    const nlohmann::json* member = Member(name, "true or false", &nlohmann::json::is_boolean);
    if (member != nullptr) {
        field = member->get<bool>();
    }
    return member != nullptr;
}

bool RecordReader::Float(std::string_view name, float& field, float min, float max) const {
    const nlohmann::json* member = Member(name, "a number", &nlohmann::json::is_number);
    if (member == nullptr) {
        return false;
    }
    const double number = member->get<double>();
    // The check is made after narrowing: 1e39 is finite as a double but infinite as a float, and
    // it keeps the default instead of being clamped to max.
    if (!std::isfinite(static_cast<float>(number))) {
        _repairs->Add(FieldPath(name), fmt::format("holds {}, beyond a float; the default is kept",
                                                   engine::JsonPreview(*member)));
        return false;
    }
    const float clamped = std::clamp(static_cast<float>(number), min, max);
    // Both sides are floats on purpose. Compared with the double, an in-range 0.8 would differ by
    // rounding and be logged as a repair; 1.5 in [0, 1] does differ, and becomes 1.
    if (clamped != static_cast<float>(number)) {
        _repairs->Add(FieldPath(name), fmt::format("is {} in the save file, outside [{}, {}]; "
                                                   "using {}",
                                                   number, min, max, clamped));
    }
    field = clamped;
    return true;
}

bool RecordReader::String(std::string_view name, std::string& field) const {
    const nlohmann::json* member = Member(name, "a text", &nlohmann::json::is_string);
    if (member != nullptr) {
        field = member->get<std::string>();
    }
    return member != nullptr;
}

const nlohmann::json* RecordReader::Member(std::string_view name, std::string_view wanted,
                                           bool (nlohmann::json::*isWanted)()
                                               const noexcept) const {
    const auto member = _value->find(name);
    if (member == _value->end()) {
        return nullptr;
    }
    // isWanted is one of the JSON value's own type tests, passed as a member pointer so that one
    // lookup serves booleans, numbers, texts and objects.
    if (!((*member).*isWanted)()) {
        _repairs->Add(FieldPath(name), fmt::format("holds {}, not {}; the default is kept",
                                                   engine::JsonPreview(*member), wanted));
        return nullptr;
    }
    // The pointer refers into the borrowed JSON value, so it must not outlive it.
    return &*member;
}

}  // namespace Vesk::Brimholds::Saves::Data
