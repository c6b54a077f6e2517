#pragma once
// The error the dependency-injection container throws: missing bindings, dependency cycles,
// duplicate bindings and bindings made after the container was built. Its text names the types.

#include <stdexcept>

namespace engine {

class DiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
