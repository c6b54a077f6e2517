/*
 * Parses an interaction such as "Hold(duration=0.5)" into its kind and settings. Parse picks the
 * kind and its default duration from the name, then passes each name=value pair to ApplyParameter,
 * which accepts only what that kind supports. The kind must therefore be settled before any
 * parameter is read.
 */
#include "engine/input/InputInteraction.h"

#include <fmt/format.h>

#include <charconv>
#include <string>

namespace engine {

namespace {

double ParseNumber(const JsonReader& field, std::string_view name, std::string_view text) {
    double value = 0.0;
    // The end check rejects trailing text, so "0.5s" fails although its first part is a number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0.0) {
        field.Fail(
            fmt::format("parameter {} expects a number of at least 0, found \"{}\"", name, text));
    }
    return value;
}

void ApplyParameter(const JsonReader& field, InputInteraction& interaction, std::string_view name,
                    std::string_view value) {
    if (interaction.kind == InteractionKind::Press && name == "behavior") {
        if (value != "0" && value != "1" && value != "2") {
            field.Fail(fmt::format("behavior is 0, 1 or 2, found \"{}\"", value));
        }
        // The test above leaves just the one-character texts "0" to "2", so the subtraction yields
        // a declared enumerator.
        interaction.behavior = static_cast<PressBehavior>(value[0] - '0');
        return;
    }
    if (interaction.kind != InteractionKind::Press && name == "duration") {
        interaction.duration = ParseNumber(field, name, value);
        return;
    }
    field.Fail(fmt::format("unknown interaction parameter \"{}\"", name));
}

}  // namespace

InputInteraction InputInteraction::Parse(const JsonReader& field) {
    const std::string text = field.As<std::string>();
    InputInteraction interaction;
    if (text.empty()) {
        return interaction;
    }
    const std::size_t open = text.find('(');
    // Without a bracket, open is npos and the whole text is the name. A list such as "Press,Tap"
    // is thus one unknown name.
    const std::string_view name = std::string_view(text).substr(0, open);
    if (name == "Press") {
        interaction.kind = InteractionKind::Press;
    } else if (name == "Hold") {
        interaction.kind = InteractionKind::Hold;
        interaction.duration = kDefaultHoldSeconds;
    } else if (name == "Tap") {
        interaction.kind = InteractionKind::Tap;
        interaction.duration = kDefaultTapSeconds;
    } else {
        field.Fail(fmt::format(
            "unknown interaction \"{}\" (expected Press, Hold or Tap, one at most)", name));
    }
    if (open == std::string::npos) {
        return interaction;
    }
    if (!text.ends_with(')')) {
        field.Fail("expected ')' at the end of \"" + text + "\"");
    }
    // The 2 accounts for both brackets: "Hold(duration=0.5)" has 18 characters and open at 4,
    // leaving the 12 of "duration=0.5". "Press()" leaves nothing and skips the loop.
    std::string_view parameters = std::string_view(text).substr(open + 1, text.size() - open - 2);
    while (!parameters.empty()) {
        const std::size_t comma = parameters.find(',');
        const std::string_view parameter = parameters.substr(0, comma);
        const std::size_t equals = parameter.find('=');
        if (equals == std::string_view::npos) {
            field.Fail(fmt::format("expected name=value, found \"{}\"", parameter));
        }
        // Spaces are not trimmed, so they count as part of the name or value. A repeated parameter
        // overwrites the earlier one.
        ApplyParameter(field, interaction, parameter.substr(0, equals),
                       parameter.substr(equals + 1));
        parameters =
            comma == std::string_view::npos ? std::string_view() : parameters.substr(comma + 1);
    }
    return interaction;
}

}  // namespace engine
