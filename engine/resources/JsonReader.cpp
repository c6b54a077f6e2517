/*
 * Walks a parsed JSON tree, pairing each node with its pointer so that a failure can say where it
 * happened. Child, At, Elements and Members check the node's shape and build the next reader
 * through Below, which passes on the file name and known names. The header's numeric and string
 * reads end in ReadInteger, ReadNumber and ReadString, which report a bad value through Fail.
 */
#include "engine/resources/JsonReader.h"

#include "engine/core/JsonText.h"

#include <fmt/format.h>

namespace engine {

JsonReader::JsonReader(const nlohmann::json& node, std::string file,
                       nlohmann::json::json_pointer pointer)
    : _node(&node), _file(std::move(file)), _pointer(std::move(pointer)) {}

// Returns a copy, so the reader it is called on keeps its own names.
JsonReader JsonReader::WithKnownNames(const KnownNames& names) const {
    JsonReader reader = *this;
    reader._known = &names;
    return reader;
}

JsonReader JsonReader::Below(const nlohmann::json& node,
                             nlohmann::json::json_pointer pointer) const {
    JsonReader reader(node, _file, std::move(pointer));
    reader._known = _known;
    return reader;
}

// A node that is not an object gives false instead of failing, so Optional returns its fallback
// there. A member holding null counts as present and must then pass the type check.
bool JsonReader::Has(std::string_view key) const {
    return _node->is_object() && _node->contains(key);
}

JsonReader JsonReader::Child(std::string_view key) const {
    if (!_node->is_object()) {
        Fail("expected an object, found " + Found());
    }
    const std::string name(key);
    const auto found = _node->find(name);
    if (found == _node->end()) {
        // Thrown directly because Fail would point at this object; the pointer here includes the
        // absent member.
        throw AssetError(_file, (_pointer / name).to_string(), "missing field");
    }
    return Below(*found, _pointer / name);
}

JsonReader JsonReader::At(std::size_t index) const {
    if (!_node->is_array()) {
        Fail("expected an array, found " + Found());
    }
    // The const operator[] below does not check bounds itself. Index 2 in an array of two reports
    // "expected at least 3 elements, found 2".
    if (index >= _node->size()) {
        Fail(fmt::format("expected at least {} elements, found {}", index + 1, _node->size()));
    }
    return Below((*_node)[index], _pointer / index);
}

std::vector<JsonReader> JsonReader::Elements() const {
    if (!_node->is_array()) {
        Fail("expected an array, found " + Found());
    }
    std::vector<JsonReader> elements;
    elements.reserve(_node->size());
    for (std::size_t index = 0; index < _node->size(); ++index) {
        elements.push_back(Below((*_node)[index], _pointer / index));
    }
    return elements;
}

std::vector<JsonReader> JsonReader::Array(std::string_view key) const {
    return Child(key).Elements();
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
    if (!_node->is_object()) {
        Fail("expected an object, found " + Found());
    }
    std::vector<std::pair<std::string, JsonReader>> members;
    members.reserve(_node->size());
    // nlohmann::json keeps object members sorted by key, so they come in that order and not in the
    // file's.
    for (const auto& [key, value] : _node->items()) {
        members.emplace_back(key, Below(value, _pointer / key));
    }
    return members;
}

void JsonReader::Fail(std::string_view problem) const {
    throw AssetError(_file, Pointer(), std::string(problem));
}

std::string JsonReader::Found() const {
    return JsonPreview(*_node);
}

std::int64_t JsonReader::ReadInteger(std::int64_t min, std::int64_t max) const {
    // True for signed and unsigned integers but not for 3.0, so a whole number written with a
    // decimal point is refused.
    if (!_node->is_number_integer()) {
        Fail("expected an integer, found " + Found());
    }
    // Non-negative numbers parse as unsigned; above the int64 range they fit no supported type.
    constexpr auto kInt64Max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    const bool representable =
        !_node->is_number_unsigned() || _node->get<std::uint64_t>() <= kInt64Max;
    // A value above the int64 range wraps here, but representable is then already false, so it
    // cannot pass as a negative number.
    const std::int64_t value = _node->get<std::int64_t>();
    const bool inRange = representable && value >= min && value <= max;
    if (!inRange) {
        Fail(fmt::format("expected an integer in [{}, {}], found {}", min, max, Found()));
    }
    return value;
}

double JsonReader::ReadNumber(double min, double max) const {
    if (!_node->is_number()) {
        Fail("expected a number, found " + Found());
    }
    const double value = _node->get<double>();
    // Both bounds are inclusive. When a float is read without limits they are the type's own, so
    // 1e39 fails here before the narrowing cast.
    if (value < min || value > max) {
        Fail(fmt::format("expected a number in [{}, {}], found {}", min, max, Found()));
    }
    return value;
}

const std::string& JsonReader::ReadString() const {
    if (!_node->is_string()) {
        Fail("expected a string, found " + Found());
    }
    // The reference points into the document and lasts no longer than its node.
    return _node->get_ref<const std::string&>();
}

void JsonReader::FailUnknownName(const std::vector<std::string_view>& known,
                                 std::string_view found) const {
    std::string names;
    for (const std::string_view name : known) {
        names += names.empty() ? "" : ", ";
        // Dumping adds quotes and escapes, which matches the found text, already JSON when it
        // arrives.
        names += nlohmann::json(name).dump();
    }
    Fail(fmt::format("expected one of {}, found {}", names, found));
}

}  // namespace engine
