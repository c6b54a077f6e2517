#pragma once
// A reference from one asset to another by name. It is read while the referring asset loads and
// bound to the shared instance in that asset's resolve pass; a failure to bind names the referring
// file, the JSON pointer of the reference and the kind of asset it expects (with the named file's
// own error when that file cannot be read as that kind). A name that would leave the asset folder
// is refused where it is read.

#include "engine/di/TypeName.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "game/Configs/AssetCache.h"
#include "game/Configs/DataLocation.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Vesk::Brimholds::Data {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    // A reference made at run time, bound from the start.
    explicit AssetRef(std::shared_ptr<T> asset) : _asset(std::move(asset)) {}
    // The name held by this node (a non-empty text), not yet bound.
    [[nodiscard]] static AssetRef Read(const engine::JsonReader& reader) {
        AssetRef reference;
        reference._name = reader.As<std::string>();
        reference._location = DataLocation::Of(reader);
        if (reference._name.empty()) {
            reference.Fail("expected a non-empty name");
        }
        if (!engine::Resources::IsInsideRoot(reference._name)) {
            reference.Fail(fmt::format(
                "expected an asset name inside the asset folder, found \"{}\"", reference._name));
        }
        return reference;
    }

    [[nodiscard]] const std::string& Name() const { return _name; }
    // The bound asset; null until the referring asset's resolve pass has run.
    [[nodiscard]] const std::shared_ptr<T>& Get() const { return _asset; }

    // Binds to the asset file of this name, loaded through the cache.
    void Resolve(AssetCache& cache) {
        if (!cache.Exists(_name)) {
            Fail(fmt::format("no asset \"{}\" (file not found)", _name));
        }
        try {
            _asset = cache.Get<T>(_name);
        } catch (const engine::AssetError& error) {
            // An error of a file further down already names its own file and field.
            if (error.File() != _name + ".json") {
                throw;
            }
            Fail(fmt::format("expected {} asset, but \"{}\" cannot be read as one ({})", KindName(),
                             _name, error.what()));
        }
    }
    // Binds to an asset the referring asset found itself (a unit named in a wave).
    void Bind(std::shared_ptr<T> asset) { _asset = std::move(asset); }
    [[noreturn]] void Fail(std::string_view problem) const { _location.Fail(problem); }

private:
    // "a UnitConfig": the asset type's name without its namespaces.
    [[nodiscard]] static std::string KindName() {
        const std::string type = engine::TypeName(typeid(T));
        const std::size_t colon = type.rfind(':');
        return "a " + (colon == std::string::npos ? type : type.substr(colon + 1));
    }

    std::string _name;
    DataLocation _location;
    std::shared_ptr<T> _asset;
};

}  // namespace Vesk::Brimholds::Data
