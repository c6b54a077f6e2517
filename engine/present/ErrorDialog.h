#pragma once
// Tells the player why the game stops before it quits: a windowed run shows the message in a
// dialog box and waits for it to be closed; headless and screenshot runs have no dialog and only
// the log says it. The box is behind a function so tests need no display.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class ErrorDialog {
public:
    // Shows title and message; false when no box could be shown.
    using Show = std::function<bool(const std::string& title, const std::string& message)>;

    // No dialog.
    ErrorDialog() = default;
    explicit ErrorDialog(Show show) : _show(std::move(show)) {}
    // SDL's simple message box.
    [[nodiscard]] static ErrorDialog Sdl();

    [[nodiscard]] bool ShowsDialogs() const { return static_cast<bool>(_show); }
    // Shows the message when there is a dialog (the SDL box logs a warning when it cannot show).
    void Report(std::string_view title, std::string_view message) const;

private:
    Show _show;
};

}  // namespace engine
