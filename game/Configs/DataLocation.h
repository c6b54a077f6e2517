#pragma once
// Where a field sits in designer data (file and JSON pointer), kept for checks that run after the
// file has been read, such as name resolution.

#include "engine/resources/AssetError.h"
#include "engine/resources/JsonReader.h"

#include <string>
#include <string_view>

namespace Vesk::Brimholds::Data {

struct DataLocation {
    std::string File;
    std::string Pointer;

    [[nodiscard]] static DataLocation Of(const engine::JsonReader& reader) {
        return {reader.File(), reader.Pointer()};
    }
    [[noreturn]] void Fail(std::string_view problem) const {
        throw engine::AssetError(File, Pointer, std::string(problem));
    }
};

}  // namespace Vesk::Brimholds::Data
