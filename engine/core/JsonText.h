#pragma once
// JSON text from outside the program (saves, preferences, designer data), read and quoted safely.
// Parsing refuses a document nested deeper than kMaxJsonDepth before it is built, so no later
// copy, comparison or dump of a parsed document can run out of stack; every way the text can
// fail, a number beyond double included, is one JsonTextError. A preview quotes a value in a
// message without serialising more of it than it shows.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Deeper than any file the game writes or designers author, and far short of the stack.
inline constexpr int kMaxJsonDepth = 64;
inline constexpr std::size_t kJsonPreviewLimit = 60;

class JsonTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws JsonTextError: nlohmann's description from "line L, column C" on where it has one, or
// what else was wrong ("nested deeper than 64 levels", "number overflow parsing '1e400'").
[[nodiscard]] nlohmann::json ParseJsonText(std::string_view text, int maxDepth = kMaxJsonDepth);

// The value's compact JSON text, cut to `limit` characters plus "..." when longer.
[[nodiscard]] std::string JsonPreview(const nlohmann::json& value,
                                      std::size_t limit = kJsonPreviewLimit);
// The text itself when it is at most `limit` characters; else its start, "..." and its size.
[[nodiscard]] std::string TextPreview(std::string_view text, std::size_t limit);

}  // namespace engine
