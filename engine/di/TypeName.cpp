/*
 * Passes the mangled name through the ABI demangler, with the raw name as fallback.
 */
#include "engine/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangler mallocs its result, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || demangled == nullptr) {
        return type.name();
    }
    return demangled.get();
}

}  // namespace engine
