#pragma once
// A stored record, or one of its fields, that does not have the layout its reader expects.

#include <stdexcept>

namespace Vesk::Brimholds::Saves::Data {

class SaveReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Vesk::Brimholds::Saves::Data
