/*
 * Hands an error's text to a replaceable function that shows it, with SDL's message box as one
 * choice.
 */
#include "engine/present/ErrorDialog.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

ErrorDialog ErrorDialog::Sdl() {
    return ErrorDialog([](const std::string& title, const std::string& message) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(),
                                     nullptr) != 0) {
            Log::Warning("The error could not be shown in a dialog: {}", SDL_GetError());
            return false;
        }
        return true;
    });
}

void ErrorDialog::Report(std::string_view title, std::string_view message) const {
    // Calling an empty std::function throws, so a default-made dialog does nothing here.
    if (_show) {
        (void)_show(std::string(title), std::string(message));
    }
}

}  // namespace engine
