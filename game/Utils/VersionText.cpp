/*
 * On creation, copies the version macro fixed at compile time into the Text beside it; without a
 * Text it logs an error and changes nothing.
 */
#include "game/Utils/VersionText.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace Vesk::Utility {

void VersionText::Awake() {
    engine::Text* text = GetComponent<engine::Text>();
    if (text == nullptr) {
        engine::Log::Error("VersionText on '{}' needs a Text on the same object", Name());
        return;
    }
    text->SetText(std::string(ApplicationVersion()));
}

std::string_view VersionText::ApplicationVersion() {
    return BRIMHOLDS_VERSION;
}

}  // namespace Vesk::Utility
