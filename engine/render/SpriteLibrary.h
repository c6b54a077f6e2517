#pragma once
// Every procedural sprite the game draws, by id, read from the "sprites" asset:
//   { "sprites": { "<id>": <sprite definition>, ... } }
// Ids are free text; groups are written with slashes ("Unit/Melee", "UI/White").

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteDefinition.h"

namespace engine {

class Resources;

class SpriteLibrary {
public:
    static constexpr std::string_view kAssetName = "sprites";

    SpriteLibrary() = default;
    static SpriteLibrary FromJson(const JsonReader& reader);
    // Reads the "sprites" asset; fails with an AssetError naming the file and field.
    static SpriteLibrary Load(const Resources& resources);

    // Null for an unknown id; the caller reports it.
    [[nodiscard]] const SpriteDefinition* Find(std::string_view id) const;
    [[nodiscard]] bool Contains(std::string_view id) const { return Find(id) != nullptr; }
    [[nodiscard]] std::size_t Count() const { return _sprites.size(); }
    // In id order.
    [[nodiscard]] std::vector<std::string> Ids() const;

private:
    std::map<std::string, SpriteDefinition, std::less<>> _sprites;
};

}  // namespace engine
