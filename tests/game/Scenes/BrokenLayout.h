#pragma once
// Table cases for the scene layout files: one field of the shipped file replaced (or removed) and
// the JSON pointer its error must name.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "engine/resources/AssetError.h"

namespace layout_testing {

using nlohmann::json;

struct BrokenLayout {
    const char* name;
    json::json_pointer field;
    // Discarded: the field is removed.
    json value;
    const char* pointer;
};

// A shipped asset by its file name under the assets folder ("scenes/Game.json").
inline json Shipped(const std::string& file) {
    std::ifstream stream(std::string(BRIMHOLDS_ASSETS_DIR) + "/" + file);
    return json::parse(stream);
}

inline json Broken(json document, const BrokenLayout& broken) {
    if (broken.value.is_discarded()) {
        document.erase(broken.field.to_string().substr(1));
    } else {
        document[broken.field] = broken.value;
    }
    return document;
}

// Reading the document fails with an AssetError naming the file and the case's pointer.
template <class Read>
void ExpectNamed(Read read, const json& document, const std::string& file,
                 const BrokenLayout& broken) {
    try {
        (void)read(document);
        FAIL() << "read a broken layout";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.File(), file);
        EXPECT_EQ(error.Pointer(), broken.pointer);
    }
}

inline std::string CaseName(const ::testing::TestParamInfo<BrokenLayout>& info) {
    return info.param.name;
}

}  // namespace layout_testing
