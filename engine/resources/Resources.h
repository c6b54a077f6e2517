#pragma once
// Loads designer data: `<root>/<name>.json` parsed (with the depth limit of ParseJsonText) and read
// into a typed config. Every failure is an AssetError naming the file (and, for a bad field, its
// JSON pointer); a name that would leave the root is refused.
// Config convention: T provides `static T FromJson(const JsonReader& reader)`.

#include "engine/resources/AssetError.h"
#include "engine/resources/JsonReader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // The root defaults to the build's asset folder; the app may pass another (a flag, an env var).
    explicit Resources(std::filesystem::path root = BRIMHOLDS_ASSETS_DIR);

    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }
    // Names are relative to the root, without extension, e.g. "GameBalance" or "units/Knight".
    [[nodiscard]] std::filesystem::path PathOf(std::string_view name) const;
    // False for a name outside the root (see IsInsideRoot).
    [[nodiscard]] bool Exists(std::string_view name) const;
    // True for a relative name of non-empty parts separated by '/', none of them "." or "..":
    // such a name cannot reach a file outside the root.
    [[nodiscard]] static bool IsInsideRoot(std::string_view name);

    [[nodiscard]] nlohmann::json LoadJson(std::string_view name) const;

    template <JsonReadable T>
    [[nodiscard]] T Load(std::string_view name) const {
        const nlohmann::json document = LoadJson(name);
        const std::string file = FileName(name);
        try {
            return T::FromJson(JsonReader(document, file));
        } catch (const nlohmann::json::exception& error) {
            // A loader that reached past the reader still gets its file named.
            throw AssetError(file, "", error.what());
        }
    }

private:
    [[nodiscard]] static std::string FileName(std::string_view name);

    std::filesystem::path _root;
};

}  // namespace engine
