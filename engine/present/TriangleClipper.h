#pragma once
// Cuts triangles to a rectangle of the target before they reach SDL_RenderGeometry: SDL's software
// renderer reads past its texture when a triangle reaches far outside the target, so every
// triangle handed to it lies inside. Colours and texture coordinates are interpolated along the
// cut edges (linearly in screen space, as the renderer itself maps them).

#include <SDL.h>

#include <vector>

namespace engine {

class TriangleClipper {
public:
    // The triangles of `indices` over `vertices`, cut to `bounds`, as a fresh vertex and index
    // list. Triangles wholly inside are kept as they are; those wholly outside are dropped.
    void Clip(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
              const SDL_FRect& bounds);

    [[nodiscard]] const std::vector<SDL_Vertex>& Vertices() const { return _vertices; }
    [[nodiscard]] const std::vector<int>& Indices() const { return _indices; }

private:
    void AddPolygon();

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    // Scratch polygons reused between triangles.
    std::vector<SDL_Vertex> _polygon;
    std::vector<SDL_Vertex> _next;
};

}  // namespace engine
