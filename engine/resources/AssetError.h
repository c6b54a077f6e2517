#pragma once
// A designer-data file that cannot be used: names the file, the JSON pointer of the bad field
// (empty for the whole file) and what was wrong, as "file: /pointer: problem".

#include <stdexcept>
#include <string>

namespace engine {

class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string pointer, const std::string& problem)
        : std::runtime_error(Format(file, pointer, problem)),
          _file(std::move(file)),
          _pointer(std::move(pointer)) {}

    [[nodiscard]] const std::string& File() const { return _file; }
    [[nodiscard]] const std::string& Pointer() const { return _pointer; }

private:
    static std::string Format(const std::string& file, const std::string& pointer,
                              const std::string& problem) {
        return pointer.empty() ? file + ": " + problem : file + ": " + pointer + ": " + problem;
    }

    std::string _file;
    std::string _pointer;
};

}  // namespace engine
