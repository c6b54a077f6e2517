#pragma once
// Readable C++ type names ("Vesk::PlayerSave" rather than the mangled form) for error texts.

#include <string>
#include <typeindex>

namespace engine {

// The demangled name of the type; the compiler's own name if it cannot be demangled.
[[nodiscard]] std::string TypeName(std::type_index type);

}  // namespace engine
