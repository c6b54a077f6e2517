#pragma once
// One shared instance per designer-data file, loaded on first request and kept for the run: every
// asset that names another gets the same object, so what the run writes into an asset (the sheet
// import) is seen by all its holders. An asset type T reads itself with
// `static T FromJson(const engine::JsonReader&)` or, for a family of classes picked by a field,
// `static std::shared_ptr<T> Create(const engine::JsonReader&)`; when it names other assets it has
// `void ResolveReferences(AssetCache&)`, run once right after it has been read. Readers carry the
// sprite and clip ids the asset folder defines, so an unknown one fails where it is named.

#include "engine/resources/AssetError.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/KnownNames.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Vesk::Brimholds::Data {

class AssetCache;

template <class T>
concept CreatedAsset = requires(const engine::JsonReader& reader) {
    { T::Create(reader) } -> std::same_as<std::shared_ptr<T>>;
};

template <class T>
concept ReadAsset = CreatedAsset<T> || engine::JsonReadable<T>;

template <class T>
concept ReferringAsset = requires(T& asset, AssetCache& cache) {
    asset.ResolveReferences(cache);
};

class AssetCache {
public:
    // The resources are borrowed and must outlive the cache.
    explicit AssetCache(const engine::Resources& resources);
    AssetCache(const AssetCache&) = delete;
    AssetCache& operator=(const AssetCache&) = delete;

    [[nodiscard]] const engine::Resources& Resources() const { return _resources; }
    // The sprite ids of the sprites asset and the clip ids of the clips asset (a kind whose asset
    // is missing is not checked), read on first use.
    [[nodiscard]] const engine::KnownNames& KnownNames();
    // Whether a file of this name exists under the asset root.
    [[nodiscard]] bool Exists(std::string_view name) const;

    // The asset of this name ("GameBalance", "units/Warrior"), read and resolved on first use. A
    // failure leaves nothing cached for the name and throws engine::AssetError.
    template <ReadAsset T>
    [[nodiscard]] std::shared_ptr<T> Get(std::string_view name);

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> asset;
    };

    [[nodiscard]] static std::string FileName(std::string_view name);
    template <ReadAsset T>
    [[nodiscard]] static std::shared_ptr<T> Read(const engine::JsonReader& reader);

    const engine::Resources& _resources;
    std::optional<engine::KnownNames> _knownNames;
    std::map<std::string, Entry, std::less<>> _assets;
};

template <ReadAsset T>
std::shared_ptr<T> AssetCache::Get(std::string_view name) {
    if (const auto found = _assets.find(name); found != _assets.end()) {
        if (found->second.type != std::type_index(typeid(T))) {
            throw engine::AssetError(FileName(name), "", "already loaded as another kind of asset");
        }
        return std::static_pointer_cast<T>(found->second.asset);
    }
    const nlohmann::json document = _resources.LoadJson(name);
    const std::string file = FileName(name);
    std::shared_ptr<T> asset;
    try {
        asset = Read<T>(engine::JsonReader(document, file).WithKnownNames(KnownNames()));
    } catch (const nlohmann::json::exception& error) {
        throw engine::AssetError(file, "", error.what());
    }
    const std::string key(name);
    _assets.emplace(key, Entry{std::type_index(typeid(T)), asset});
    if constexpr (ReferringAsset<T>) {
        try {
            asset->ResolveReferences(*this);
        } catch (...) {
            _assets.erase(key);
            throw;
        }
    }
    return asset;
}

template <ReadAsset T>
std::shared_ptr<T> AssetCache::Read(const engine::JsonReader& reader) {
    if constexpr (CreatedAsset<T>) {
        return T::Create(reader);
    } else {
        return std::make_shared<T>(T::FromJson(reader));
    }
}

}  // namespace Vesk::Brimholds::Data
