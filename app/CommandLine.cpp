/*
 * Turns the program's arguments into a filled-in options value or a one-line message for the user.
 * Parse walks the list once from left to right and stops at the first bad argument, while a flag
 * that needs a value takes the following argument and moves the walk past it. Clashes between
 * flags are judged only after the walk, so the order of flags does not matter. FramesToRun then
 * settles the run's length from both the frame count and the mode.
 */
#include "app/CommandLine.h"

#include <charconv>

#include <fmt/format.h>

namespace brimholds {

namespace {

// Accepts the text only when all of it is one number that fits the type. std::from_chars takes no
// leading space or plus sign, and no minus sign for an unsigned type, so "-1" fails as a seed
// instead of wrapping round.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "30x" yields 30 without an error but stops before the x, so only the comparison with end
    // refuses it.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<long> CommandLine::FramesToRun() const {
    if (frames) {
        return frames;
    }
    // Gives a screenshot run an end, since the picture is saved only once the frame loop returns.
    // "--frames 5" with a screenshot still gives 5, and a headless run without a count stays
    // unbounded.
    if (mode == PresentMode::Screenshot) {
        return kDefaultScreenshotFrame;
    }
    return std::nullopt;
}

std::variant<CommandLine, std::string> CommandLine::Parse(
    std::span<const std::string_view> arguments) {
    CommandLine options;
    // Kept apart from options.mode until the end, because --screenshot writes the mode too and the
    // clash would otherwise be lost.
    bool headless = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view flag = arguments[i];
        // Captures i by reference, so taking a value also makes the loop skip it. The next
        // argument is taken whatever it looks like: in "--frames --seed" the text "--seed" becomes
        // the value and fails as a number.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= arguments.size()) {
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so a bad argument later in the list still wins over the
            // help text.
            options.help = true;
        } else if (flag == "--headless") {
            headless = true;
        } else if (flag == "--frames") {
            const std::optional<std::string_view> text = value();
            if (!text) {
                return std::string("--frames needs a number of frames");
            }
            const std::optional<long> frames = ParseNumber<long>(*text);
            // "0" and "-3" parse well as a long, so the lower bound needs its own test.
            if (!frames || *frames < 1) {
                return fmt::format("--frames needs a whole number of at least 1, not '{}'", *text);
            }
            options.frames = frames;
        } else if (flag == "--screenshot") {
            const std::optional<std::string_view> text = value();
            if (!text || text->empty()) {
                return std::string("--screenshot needs a file to write");
            }
            options.screenshot = std::filesystem::path(*text);
            options.mode = PresentMode::Screenshot;
        } else if (flag == "--seed") {
            const std::optional<std::string_view> text = value();
            if (!text) {
                return std::string("--seed needs a number");
            }
            const std::optional<std::uint64_t> seed = ParseNumber<std::uint64_t>(*text);
            if (!seed) {
                return fmt::format("--seed needs a whole number from 0 up, not '{}'", *text);
            }
            options.seed = *seed;
        } else if (flag == "--assets") {
            const std::optional<std::string_view> text = value();
            if (!text || text->empty()) {
                return std::string("--assets needs a folder");
            }
            options.assets = std::filesystem::path(*text);
        } else {
            return fmt::format("unknown argument '{}'", flag);
        }
    }
    if (headless && options.mode == PresentMode::Screenshot) {
        return std::string("--headless and --screenshot cannot be used together");
    }
    if (headless) {
        options.mode = PresentMode::Headless;
    }
    return options;
}

// The defaults come from the same constants the options use, so the text follows them. The
// placeholders are filled in order, and the seed 0x5EED prints in decimal as 24301.
std::string CommandLine::Usage(std::string_view program) {
    return fmt::format(
        "Usage: {} [options]\n"
        "  --headless          run without a display and draw nothing (stop it with --frames)\n"
        "  --frames N          quit after N frames\n"
        "  --screenshot FILE   draw offscreen, write frame N (default {}) to FILE as PNG, quit\n"
        "  --seed N            seed of the game's random numbers (default {})\n"
        "  --assets DIR        folder of the designer data (default: $BRIMHOLDS_ASSETS_DIR,\n"
        "                      else the build's assets)\n"
        "  --help              show this and quit\n",
        program, kDefaultScreenshotFrame, kDefaultSeed);
}

}  // namespace brimholds
