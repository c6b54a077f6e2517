/*
 * Turns a std::any into text by trying types in turn: empty, bool, the string kinds, then numbers,
 * with the demangled type name as the last resort. Each helper returns nullopt when its types do
 * not match, which passes the value on to the next.
 */
#include "game/Utility/AnyText.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Vesk::Utility {

namespace {

// any_cast matches the exact stored type and converts nothing, so each number type is tried by
// itself. A stored std::int16_t 7 fails as int and as unsigned, and gives "7" once the recursion
// reaches std::int16_t.
template <class First, class... Rest>
std::optional<std::string> NumberText(const std::any& value) {
    if (const auto* number = std::any_cast<First>(&value)) {
        return fmt::format("{}", *number);
    }
    if constexpr (sizeof...(Rest) > 0) {
        return NumberText<Rest...>(value);
    } else {
        return std::nullopt;
    }
}

std::optional<std::string> StringText(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) {
        return *text;
    }
    if (const auto* text = std::any_cast<std::string_view>(&value)) {
        return std::string{*text};
    }
    // A null pointer becomes empty text, since building a std::string from null is undefined.
    if (const auto* text = std::any_cast<const char*>(&value)) {
        return *text == nullptr ? std::string{} : std::string{*text};
    }
    if (const auto* character = std::any_cast<char>(&value)) {
        return std::string(1, *character);
    }
    return std::nullopt;
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer that the caller must release with free, not delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string{demangled.get()} : std::string{type.name()};
}

}  // namespace

std::string AnyText(const std::any& value) {
    if (!value.has_value()) {
        return {};
    }
    if (const auto* flag = std::any_cast<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    if (auto text = StringText(value)) {
        return *std::move(text);
    }
    if (auto text =
            NumberText<int, unsigned, std::int64_t, std::uint64_t, std::int16_t, std::uint16_t,
                       std::int8_t, std::uint8_t, long long, unsigned long long, float, double>(
                value)) {
        return *std::move(text);
    }
    return TypeName(value.type());
}

}  // namespace Vesk::Utility
