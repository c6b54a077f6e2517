#pragma once
// A temporary copy of the game's asset folder that a test may edit, file by file, at a JSON
// pointer, before loading from it.

#include "engine/resources/Resources.h"
#include "engine/storage/TempFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace configs_testing {

// One change to one asset file: the value at the pointer replaced (or added), or the member or
// element removed when no value is given; or, with a text, the whole file replaced by it.
struct AssetEdit {
    std::string file;
    std::string pointer;
    std::optional<nlohmann::json> value;
    std::optional<std::string> text = std::nullopt;
};

class AssetFolder {
public:
    AssetFolder() {
        std::filesystem::copy(BRIMHOLDS_ASSETS_DIR, _folder.Path(),
                              std::filesystem::copy_options::recursive);
    }

    [[nodiscard]] const engine::Resources& Resources() const { return _resources; }

    // Removes one asset file, e.g. "CoreSettings".
    void Remove(const std::string& file) {
        std::filesystem::remove(_folder.Path() / (file + ".json"));
    }

    void Apply(const AssetEdit& edit) {
        const std::filesystem::path path = _folder.Path() / (edit.file + ".json");
        if (edit.text) {
            testing_support::WriteText(path, *edit.text);
            return;
        }
        nlohmann::json document = nlohmann::json::parse(testing_support::ReadText(path));
        const nlohmann::json::json_pointer pointer(edit.pointer);
        if (edit.value) {
            document[pointer] = *edit.value;
        } else {
            const std::string last = pointer.back();
            nlohmann::json& parent = document.at(pointer.parent_pointer());
            if (parent.is_array()) {
                parent.erase(std::stoul(last));
            } else {
                parent.erase(last);
            }
        }
        testing_support::WriteText(path, document.dump(2));
    }

private:
    testing_support::TempFolder _folder;
    engine::Resources _resources{_folder.Path()};
};

}  // namespace configs_testing
