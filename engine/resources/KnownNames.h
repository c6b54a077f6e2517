#pragma once
// Names that designer data refers to, by kind ("sprite", "clip"), read from the assets that
// define them; a reader that carries them lets a loader reject a reference to an unknown name
// while the referring file loads.

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class KnownNames {
public:
    void Add(std::string kind, std::set<std::string, std::less<>> names);

    // False only when the kind is listed and the name is not among its names.
    [[nodiscard]] bool Allows(std::string_view kind, std::string_view name) const;

private:
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> _names;
};

}  // namespace engine
