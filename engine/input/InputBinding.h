#pragma once
// One binding row of an action map as the asset lists it: a control path (or a composite and its
// parts), the action it drives, optional interactions and the binding groups (control schemes,
// ";"-separated) it belongs to. Also serves as a mask: see Matches.

#include <string>
#include <vector>

#include "engine/resources/JsonReader.h"

namespace engine {

struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    // Reads the fields; the action map checks what they refer to.
    static InputBinding FromJson(const JsonReader& reader);
    // A mask that keeps the bindings of one group, e.g. "Touch".
    [[nodiscard]] static InputBinding MaskByGroup(std::string group);

    [[nodiscard]] std::vector<std::string> GroupList() const;
    // True when every field the mask sets agrees: name, id, path and action exactly, groups when
    // this binding is in at least one of the mask's groups.
    [[nodiscard]] bool Matches(const InputBinding& mask) const;
};

}  // namespace engine
