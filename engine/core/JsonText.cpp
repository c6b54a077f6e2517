/*
 * Parses text into a JSON value and shortens values or raw text for messages. Parsing runs under a
 * callback that refuses containers past a depth limit, and Describe rewrites the library's own
 * exceptions into JsonTextError. Value previews go through AppendPreview, which builds the text
 * piece by piece and stops soon after passing the limit, leaving the final cut to its caller. No
 * state is kept between calls.
 */
#include "engine/core/JsonText.h"

#include <fmt/format.h>

namespace engine {

namespace {

using Json = nlohmann::json;

// nlohmann's message without its "[json.exception.<kind>.<id>] " prefix, from "line L, column C"
// on when it names a place.
std::string Describe(const Json::exception& error) {
    const std::string text = error.what();
    if (const std::size_t at = text.find("line "); at != std::string::npos) {
        return text.substr(at);
    }
    if (const std::size_t end = text.find("] ");
        text.starts_with('[') && end != std::string::npos) {
        return text.substr(end + 2);
    }
    return text;
}

// Invalid UTF-8 is replaced rather than thrown on, which matters because AppendPreview cuts
// strings by byte and may split a multi-byte character.
std::string ScalarText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Appends the value's compact text until `out` holds more than `limit` characters; false once it
// does. Every level appends at least one character, so the walk never goes deeper than `limit`.
bool AppendPreview(std::string& out, const Json& value, std::size_t limit) {
    if (out.size() > limit) {
        return false;
    }
    switch (value.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                out += first ? "" : ",";
                first = false;
                // The quotes bring even a key cut to `limit` bytes past the limit, so a shortened
                // key always ends the walk as too long.
                out += ScalarText(Json(key.substr(0, limit)));
                out += ':';
                if (!AppendPreview(out, member, limit)) {
                    return false;
                }
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& element : value) {
                out += first ? "" : ",";
                first = false;
                if (!AppendPreview(out, element, limit)) {
                    return false;
                }
            }
            out += ']';
            break;
        }
        case Json::value_t::string:
            out += ScalarText(Json(value.get_ref<const std::string&>().substr(0, limit + 1)));
            break;
        default:
            out += ScalarText(value);
            break;
    }
    return out.size() <= limit;
}

}  // namespace

Json ParseJsonText(std::string_view text, int maxDepth) {
    const Json::parser_callback_t limitDepth = [maxDepth](int depth, Json::parse_event_t event,
                                                          Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The outermost container arrives with depth 0, so with maxDepth 2 `[[1]]` parses, while
        // the third bracket of `[[[1]]]`, at depth 2, throws. JsonTextError is not a
        // Json::exception, so it passes this function's catch unchanged.
        if (opens && depth >= maxDepth) {
            throw JsonTextError(fmt::format("nested deeper than {} levels", maxDepth));
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), limitDepth);
    } catch (const Json::exception& error) {
        throw JsonTextError(Describe(error));
    }
}

std::string JsonPreview(const Json& value, std::size_t limit) {
    std::string out;
    // With limit 4, `[1,2,3]` grows to `[1,2,` before the walk stops, and the result is `[1,2...`.
    if (!AppendPreview(out, value, limit)) {
        out.resize(limit);
        out += "...";
    }
    return out;
}

std::string TextPreview(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return std::string(text);
    }
    return fmt::format("{}... ({} bytes)", text.substr(0, limit), text.size());
}

}  // namespace engine
