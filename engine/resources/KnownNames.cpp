/*
 * Keeps one set of names per kind and lets kinds that were never added pass unchecked.
 */
#include "engine/resources/KnownNames.h"

namespace engine {

void KnownNames::Add(std::string kind, std::set<std::string, std::less<>> names) {
    // Adding a kind again replaces its set instead of merging.
    _names.insert_or_assign(std::move(kind), std::move(names));
}

bool KnownNames::Allows(std::string_view kind, std::string_view name) const {
    const auto names = _names.find(kind);
    return names == _names.end() || names->second.contains(name);
}

}  // namespace engine
