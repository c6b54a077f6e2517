#pragma once
// Stored data that cannot be read or written: names the file, and the key where there is one.

#include <stdexcept>

namespace engine {

class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
