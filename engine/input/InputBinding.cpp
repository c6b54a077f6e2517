/*
 * Reads binding rows from JSON and matches them against masks, which are themselves bindings with
 * only some fields set.
 */
#include "engine/input/InputBinding.h"

#include <algorithm>
#include <ranges>

namespace engine {

InputBinding InputBinding::FromJson(const JsonReader& reader) {
    return {
        .name = reader.Optional<std::string>("name", ""),
        .id = reader.Optional<std::string>("id", ""),
        .path = reader.Required<std::string>("path"),
        .interactions = reader.Optional<std::string>("interactions", ""),
        .groups = reader.Optional<std::string>("groups", ""),
        .action = reader.Required<std::string>("action"),
        .isComposite = reader.Optional<bool>("isComposite", false),
        .isPartOfComposite = reader.Optional<bool>("isPartOfComposite", false),
    };
}

InputBinding InputBinding::MaskByGroup(std::string group) {
    InputBinding mask;
    mask.groups = std::move(group);
    return mask;
}

// An empty piece is dropped, so "Touch;;Mouse" gives two groups and an empty string gives none.
std::vector<std::string> InputBinding::GroupList() const {
    std::vector<std::string> list;
    for (const auto part : std::views::split(groups, ';')) {
        std::string group(part.begin(), part.end());
        if (!group.empty()) {
            list.push_back(std::move(group));
        }
    }
    return list;
}

bool InputBinding::Matches(const InputBinding& mask) const {
    // An empty field in the mask is a wildcard, which is why MaskByGroup can leave all but the
    // groups unset.
    const auto agrees = [](const std::string& wanted, const std::string& actual) {
        return wanted.empty() || wanted == actual;
    };
    if (!agrees(mask.name, name) || !agrees(mask.id, id) || !agrees(mask.path, path) ||
        !agrees(mask.action, action)) {
        return false;
    }
    if (mask.groups.empty()) {
        return true;
    }
    // One shared group is enough: a mask of "Touch;Pad" accepts a binding in "Pad". A binding with
    // no groups fails here, as does a mask holding only separators.
    const std::vector<std::string> mine = GroupList();
    return std::ranges::any_of(mask.GroupList(), [&mine](const std::string& group) {
        return std::ranges::find(mine, group) != mine.end();
    });
}

}  // namespace engine
