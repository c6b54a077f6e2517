#pragma once
// The clips of a run by id, synthesised from the clips asset ({"clips": {id: recipe}}) when it is
// read. Sources share the clips; the library never changes a clip it has handed out.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/resources/JsonReader.h"

namespace engine {

class AudioClipLibrary {
public:
    static AudioClipLibrary FromJson(const JsonReader& reader);

    [[nodiscard]] bool Contains(std::string_view id) const;
    // Null for an unknown id.
    [[nodiscard]] AudioClipPtr Find(std::string_view id) const;
    // Throws std::out_of_range naming the id when it is unknown.
    [[nodiscard]] AudioClipPtr Get(std::string_view id) const;
    [[nodiscard]] std::vector<std::string> Ids() const;
    [[nodiscard]] std::size_t Size() const { return _clips.size(); }

    // Adds or replaces a clip under its own id.
    void Add(AudioClipPtr clip);

private:
    std::map<std::string, AudioClipPtr, std::less<>> _clips;
};

}  // namespace engine
