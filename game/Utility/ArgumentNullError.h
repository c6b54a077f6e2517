#pragma once
// Thrown when a required constructor or method argument is missing; names the parameter.

#include <stdexcept>
#include <string>
#include <utility>

namespace Vesk::Utility {

class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(std::string paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName)) {}

    [[nodiscard]] const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

}  // namespace Vesk::Utility
