#pragma once
// Thrown by an operation that a type declares but does not provide.

#include <stdexcept>

namespace Vesk::Utility {

class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Vesk::Utility
