#pragma once
// Thrown when an operation is not valid for the object's current state (popping an empty stack).

#include <stdexcept>

namespace Vesk::Utility {

class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Vesk::Utility
