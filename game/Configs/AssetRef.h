#pragma once
// A reference from one asset to another by name. It is read while the referring asset loads and
// bound to the shared instance in that asset's resolve pass; a failure to bind names the referring
// file and the JSON pointer of the reference.

#include "engine/resources/JsonReader.h"
#include "game/Configs/AssetCache.h"
#include "game/Configs/DataLocation.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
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
        _asset = cache.Get<T>(_name);
    }
    // Binds to an asset the referring asset found itself (a unit named in a wave).
    void Bind(std::shared_ptr<T> asset) { _asset = std::move(asset); }
    [[noreturn]] void Fail(std::string_view problem) const { _location.Fail(problem); }

private:
    std::string _name;
    DataLocation _location;
    std::shared_ptr<T> _asset;
};

}  // namespace Vesk::Brimholds::Data
