#pragma once
// Thrown when a boxed value is not of the type it is read or written as.

#include <stdexcept>

namespace Vesk::Utility {

class InvalidCastError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace Vesk::Utility
