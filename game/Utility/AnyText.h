#pragma once
// Readable text of an untyped value for log lines: empty for no value, "True"/"False" for
// booleans, plain decimal for numbers, strings as they are, and the type's name for anything else.

#include <any>
#include <string>

namespace Vesk::Utility {

[[nodiscard]] std::string AnyText(const std::any& value);

}  // namespace Vesk::Utility
