/*
 * Clips each triangle as a small convex polygon. Clip loads it into a scratch buffer, cuts it
 * against the four sides in turn, and AddPolygon splits what remains back into triangles. The two
 * scratch buffers swap roles after each cut, so their memory is reused.
 */
#include "engine/present/TriangleClipper.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Uint8 LerpByte(Uint8 a, Uint8 b, float t) {
    return static_cast<Uint8>(std::lround(Lerp(static_cast<float>(a), static_cast<float>(b), t)));
}

SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    SDL_Vertex v;
    v.position = {Lerp(a.position.x, b.position.x, t), Lerp(a.position.y, b.position.y, t)};
    v.color = {LerpByte(a.color.r, b.color.r, t), LerpByte(a.color.g, b.color.g, t),
               LerpByte(a.color.b, b.color.b, t), LerpByte(a.color.a, b.color.a, t)};
    v.tex_coord = {Lerp(a.tex_coord.x, b.tex_coord.x, t), Lerp(a.tex_coord.y, b.tex_coord.y, t)};
    return v;
}

bool Inside(const SDL_Vertex& v, const SDL_FRect& bounds) {
    return v.position.x >= bounds.x && v.position.x <= bounds.x + bounds.w &&
           v.position.y >= bounds.y && v.position.y <= bounds.y + bounds.h;
}

// One side of the rectangle: a point is kept where Distance is at least 0.
struct Edge {
    bool vertical;  // a bound on x, else on y
    float limit;
    float sign;  // +1: keep values above the limit, -1: below

    [[nodiscard]] float Distance(const SDL_Vertex& v) const {
        // With a right-hand limit of 100 and sign -1, x = 90 gives 10 (kept) and x = 130 gives -30
        // (cut).
        return sign * ((vertical ? v.position.x : v.position.y) - limit);
    }
};

// Sutherland-Hodgman against one edge.
void CutAlong(const Edge& edge, const std::vector<SDL_Vertex>& in, std::vector<SDL_Vertex>& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const SDL_Vertex& from = in[i];
        // The last point wraps round to the first, closing the polygon.
        const SDL_Vertex& to = in[(i + 1) % in.size()];
        const float dFrom = edge.Distance(from);
        const float dTo = edge.Distance(to);
        if (dFrom >= 0.0f) {
            out.push_back(from);
        }
        // Exactly one end is kept here, so the divisor cannot be zero. Distances 2 and -6 put the
        // cut at 2 / 8 = 0.25 of the way.
        if ((dFrom >= 0.0f) != (dTo >= 0.0f)) {
            out.push_back(Between(from, to, dFrom / (dFrom - dTo)));
        }
    }
}

}  // namespace

void TriangleClipper::Clip(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                           const SDL_FRect& bounds) {
    // Drops the previous result, so the inputs must not be this object's own lists.
    _vertices.clear();
    _indices.clear();
    const Edge edges[] = {{true, bounds.x, 1.0f},
                          {true, bounds.x + bounds.w, -1.0f},
                          {false, bounds.y, 1.0f},
                          {false, bounds.y + bounds.h, -1.0f}};
    // Leftover indices that do not fill a triple are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const SDL_Vertex& a = vertices[static_cast<std::size_t>(indices[i])];
        const SDL_Vertex& b = vertices[static_cast<std::size_t>(indices[i + 1])];
        const SDL_Vertex& c = vertices[static_cast<std::size_t>(indices[i + 2])];
        _polygon.assign({a, b, c});
        // A triangle inside the bounds skips the cutting, so its vertices are copied unchanged.
        if (!(Inside(a, bounds) && Inside(b, bounds) && Inside(c, bounds))) {
            for (const Edge& edge : edges) {
                CutAlong(edge, _polygon, _next);
                std::swap(_polygon, _next);
                // Nothing with an area is left, so the other edges are skipped and AddPolygon
                // drops it.
                if (_polygon.size() < 3) {
                    break;
                }
            }
        }
        AddPolygon();
    }
}

void TriangleClipper::AddPolygon() {
    if (_polygon.size() < 3) {
        return;
    }
    const int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), _polygon.begin(), _polygon.end());
    // Fans out from the first point, which works because cutting a triangle by straight edges
    // leaves it convex. Five points give (0,1,2), (0,2,3) and (0,3,4), each offset by first.
    for (int k = 1; k + 1 < static_cast<int>(_polygon.size()); ++k) {
        _indices.insert(_indices.end(), {first, first + k, first + k + 1});
    }
}

}  // namespace engine
