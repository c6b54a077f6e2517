#pragma once
// Base of everything drawn in the world: a base colour, a sorting order and per-renderer colour
// overrides by property name. An enabled renderer on a live, active object is "live": it is
// listed for drawing (see DrawList.h) until it is disabled or destroyed. Renderers only hold data;
// the presenter draws them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector.h"

namespace engine {

class Runtime;

enum class RendererKind { Sprite, Trail, Line, Particles };

class Renderer : public Component {
public:
    // The colour properties that tint the whole renderer; an override of either replaces the base
    // colour (the one set last wins).
    static constexpr std::string_view kColourProperty = "_Color";
    static constexpr std::string_view kBaseColourProperty = "_BaseColor";

    ~Renderer() override;

    // The live renderers of a runtime in the order they became live. Borrowed: valid until the
    // next change of any renderer's live state.
    [[nodiscard]] static std::span<Renderer* const> LiveRenderers(Runtime& runtime);

    [[nodiscard]] virtual RendererKind Kind() const = 0;
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    // The point whose distance from the camera orders renderers of equal sorting order.
    [[nodiscard]] virtual Vec3 SortingPosition() const;
    // Increases each time a renderer becomes live; orders renderers of equal order and depth.
    [[nodiscard]] std::uint64_t LiveSequence() const { return _liveSequence; }

    [[nodiscard]] Colour GetColour() const { return _colour; }
    // The base colour, or the last override of a tint property when there is one.
    [[nodiscard]] Colour EffectiveColour() const;
    [[nodiscard]] std::optional<Colour> ColourOverride(std::string_view property) const;

    void SetSortingOrder(int order) { _sortingOrder = order; }
    void SetColour(Colour colour) { _colour = colour; }
    // Alpha is part of the colour; this keeps the rgb channels.
    void SetAlpha(float alpha) { _colour.a = alpha; }
    // Overrides one property for this renderer only (shared looks stay untouched).
    void SetColourOverride(std::string_view property, Colour colour);
    void ClearColourOverride(std::string_view property);
    void ClearColourOverrides() { _overrides.clear(); }

protected:
    explicit Renderer(Colour colour = Colour::White()) : _colour(colour) {}
    // A copy starts outside the live list.
    Renderer(const Renderer& other);

    // Derived renderers that override these call them first.
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Override {
        std::string property;
        Colour colour;
    };
    struct Registry;

    Colour _colour;
    int _sortingOrder = 0;
    // In the order they were last set.
    std::vector<Override> _overrides;
    Registry* _registry = nullptr;
    std::size_t _registryIndex = 0;
    std::uint64_t _liveSequence = 0;
};

}  // namespace engine
