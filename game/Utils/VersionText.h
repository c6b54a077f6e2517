#pragma once
// Writes the application's version text, with nothing added, into the Text on its object once,
// at creation.

#include <string_view>

#include "engine/core/Component.h"

namespace Vesk::Utility {

class VersionText : public engine::Component {
public:
    VersionText() = default;

protected:
    void Awake() override;

public:
    // Queries.
    // The version the game was built as, e.g. "0.1.0".
    [[nodiscard]] static std::string_view ApplicationVersion();
};

}  // namespace Vesk::Utility
