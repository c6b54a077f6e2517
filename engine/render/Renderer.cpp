/*
 * Keeps the per-runtime list of live renderers and resolves each renderer's tint. OnEnable adds a
 * renderer, and OnDisable or the destructor removes it; the registry pointer stored in the
 * renderer tells whether it is listed. Overrides are kept oldest to newest, and the tint lookup
 * depends on that order.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

// The runtime's live renderers; a renderer removes itself by swapping the last one into its slot.
struct Renderer::Registry {
    std::vector<Renderer*> live;
    std::uint64_t nextSequence = 1;

    void Add(Renderer& renderer) {
        renderer._registry = this;
        renderer._registryIndex = live.size();
        renderer._liveSequence = nextSequence++;
        live.push_back(&renderer);
    }
    void Remove(Renderer& renderer) {
        // With A, B and C listed, removing A puts C into slot 0, so C's stored index must change
        // too or its own removal would hit the wrong slot. When the renderer is itself the last
        // entry, both writes change nothing.
        Renderer* last = live.back();
        live[renderer._registryIndex] = last;
        last->_registryIndex = renderer._registryIndex;
        live.pop_back();
        renderer._registry = nullptr;
    }
};

namespace {

bool IsTintProperty(std::string_view property) {
    return property == Renderer::kColourProperty || property == Renderer::kBaseColourProperty;
}

}  // namespace

Renderer::~Renderer() {
    if (_registry != nullptr) {
        _registry->Remove(*this);
    }
}

// The registry pointer, index and sequence keep their defaults; a copied pointer would make the
// copy's destructor remove a slot it does not own.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      _colour(other._colour),
      _sortingOrder(other._sortingOrder),
      _overrides(other._overrides) {}

std::span<Renderer* const> Renderer::LiveRenderers(Runtime& runtime) {
    return runtime.Local<Registry>().live;
}

Vec3 Renderer::SortingPosition() const {
    return GetTransform().Position();
}

Colour Renderer::EffectiveColour() const {
    for (auto it = _overrides.rbegin(); it != _overrides.rend(); ++it) {
        if (IsTintProperty(it->property)) {
            return it->colour;
        }
    }
    return _colour;
}

std::optional<Colour> Renderer::ColourOverride(std::string_view property) const {
    const auto found = std::ranges::find(_overrides, property, &Override::property);
    return found != _overrides.end() ? std::optional(found->colour) : std::nullopt;
}

void Renderer::SetColourOverride(std::string_view property, Colour colour) {
    // Erasing first keeps one entry per property and moves it to the end, so setting it again
    // makes it the newest for EffectiveColour.
    ClearColourOverride(property);
    _overrides.push_back({std::string(property), colour});
}

void Renderer::ClearColourOverride(std::string_view property) {
    std::erase_if(_overrides, [&](const Override& entry) { return entry.property == property; });
}

void Renderer::OnEnable() {
    if (_registry == nullptr) {
        GetRuntime().Local<Registry>().Add(*this);
    }
}

void Renderer::OnDisable() {
    if (_registry != nullptr) {
        _registry->Remove(*this);
    }
}

}  // namespace engine
