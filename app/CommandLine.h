#pragma once
// The flags of the brimholds executable, read from its arguments: how to show the game (window,
// headless, one offscreen screenshot), how many frames to run, the random seed and where the
// designer data lives.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace brimholds {

enum class PresentMode { Window, Headless, Screenshot };

struct CommandLine {
    static constexpr long kDefaultScreenshotFrame = 30;
    static constexpr std::uint64_t kDefaultSeed = 0x5EEDu;

    PresentMode mode = PresentMode::Window;
    // Frames to run before quitting; unset runs until the window closes.
    std::optional<long> frames;
    std::filesystem::path screenshot;
    std::uint64_t seed = kDefaultSeed;
    std::optional<std::filesystem::path> assets;
    bool help = false;

    // The frames to run: as given, else the screenshot's default frame, else unbounded.
    [[nodiscard]] std::optional<long> FramesToRun() const;

    // The options, or a message naming the bad argument.
    [[nodiscard]] static std::variant<CommandLine, std::string> Parse(
        std::span<const std::string_view> arguments);
    [[nodiscard]] static std::string Usage(std::string_view program);
};

}  // namespace brimholds
