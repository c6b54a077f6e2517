#pragma once
// A temporary data folder with a save file the test writes by hand, and the save services over it.

#include "engine/storage/SaveFile.h"
#include "engine/storage/TempFolder.h"
#include "game/Saves/SaveRepositoryManager.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace saves_testing {

class SaveFolder {
public:
    [[nodiscard]] std::filesystem::path SavePath() const { return _folder / "SaveFile.json"; }
    [[nodiscard]] bool FileExists() const { return std::filesystem::exists(SavePath()); }
    [[nodiscard]] std::string Text() const { return testing_support::ReadText(SavePath()); }
    [[nodiscard]] nlohmann::json OnDisk() const { return nlohmann::json::parse(Text()); }

    // Writes the file as given, then opens the save services over it.
    std::shared_ptr<Vesk::SaveRepositoryManager> Open(const std::string& text) {
        testing_support::WriteText(SavePath(), text);
        return Open();
    }
    // Opens the save services over whatever the folder holds.
    std::shared_ptr<Vesk::SaveRepositoryManager> Open() {
        return std::make_shared<Vesk::SaveRepositoryManager>(
            std::make_shared<engine::SaveFile>(SavePath()));
    }

    // A file with one entry: {"key": {"value": value}}.
    [[nodiscard]] static std::string OneEntry(const std::string& key, const std::string& value) {
        return R"({")" + key + R"(": {"value": )" + value + "}}";
    }

private:
    testing_support::TempFolder _folder;
};

}  // namespace saves_testing
