/*
 * Generates meshes for the basic shapes and hands out shared, read-only copies. Flat shapes are
 * put together from quads; round ones are first described as an outline of rings, which Lathe
 * turns around the y axis. Build then fixes the triangle winding and the bounds, so the shape code
 * need not care about corner order. Finished meshes live in function-local statics, made on first
 * use, and CoarserCopies recognises a full mesh by its address, so its lookup works for the
 * pointers that PrimitiveMesh gives out.
 */
#include "engine/graphics/Primitives.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

void AddVertex(Mesh& mesh, glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
}

// Four corners centre ± u ± v, two triangles; winding is settled afterwards.
void AddQuad(Mesh& mesh, glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec3 normal) {
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    AddVertex(mesh, centre - u - v, normal, {0, 0});
    AddVertex(mesh, centre + u - v, normal, {1, 0});
    AddVertex(mesh, centre + u + v, normal, {1, 1});
    AddVertex(mesh, centre - u + v, normal, {0, 1});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Mesh Cube() {
    Mesh mesh;
    const std::array<std::pair<glm::vec3, glm::vec3>, 3> axes{{
        {{1, 0, 0}, {0, 0, 1}},  // the face normal is the cross of these, in both signs
        {{0, 1, 0}, {1, 0, 0}},
        {{0, 0, 1}, {0, 1, 0}},
    }};
    for (const auto& [a, b] : axes) {
        // For the first pair the cross product is (0, -1, 0), so sign 1 makes the bottom face and
        // -1 the top. Faces share no vertices, which keeps the edges hard.
        const glm::vec3 normal = glm::cross(a, b);
        for (float sign : {1.0f, -1.0f}) {
            AddQuad(mesh, normal * 0.5f * sign, a * 0.5f, b * 0.5f, normal * sign);
        }
    }
    return mesh;
}

// A ring of a surface of revolution around y: its radius, height and the normal's
// (radial, vertical) parts; `joinPrevious` stitches it to the ring before it.
struct Ring {
    float radius;
    float y;
    glm::vec2 normal;
    // False starts a new band, so two rings at the same place can carry different normals and form
    // a hard edge.
    bool joinPrevious;
};

// Needs at least one ring, ordered from top to bottom, because the first and last give the height
// range for v.
Mesh Lathe(const std::vector<Ring>& rings, int segments) {
    Mesh mesh;
    const float yMin = rings.back().y;
    const float yMax = rings.front().y;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const Ring& ring = rings[r];
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        // One vertex more than there are segments: the last repeats the first position with u = 1,
        // so the texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / segments;
            const float angle = u * glm::two_pi<float>();
            const glm::vec3 radial(std::sin(angle), 0.0f, std::cos(angle));
            const glm::vec3 normal = glm::normalize(radial * ring.normal.x + glm::vec3(0, ring.normal.y, 0));
            const float v = yMax > yMin ? (ring.y - yMin) / (yMax - yMin) : 0.0f;
            AddVertex(mesh, radial * ring.radius + glm::vec3(0, ring.y, 0), normal, {u, v});
        }
        if (r == 0 || !ring.joinPrevious) continue;
        // With 8 segments a ring has 9 vertices, so the previous ring begins 9 before this one.
        const auto prev = base - static_cast<std::uint32_t>(segments + 1);
        for (int s = 0; s < segments; ++s) {
            const auto i = static_cast<std::uint32_t>(s);
            mesh.indices.insert(mesh.indices.end(),
                                {prev + i, base + i, base + i + 1, prev + i, base + i + 1, prev + i + 1});
        }
    }
    return mesh;
}

// Rings along a circle arc of `radius` centred at height `centreY`, from polar angle
// `from` to `to` (0 is straight up).
void AddArc(std::vector<Ring>& rings, float radius, float centreY, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float theta = from + (to - from) * static_cast<float>(i) / steps;
        const glm::vec2 n(std::sin(theta), std::cos(theta));
        rings.push_back({radius * n.x, centreY + radius * n.y, n, true});
    }
}

// How finely a round primitive is cut: steps around its axis and along each quarter circle of
// its outline (0: straight sides).
struct Roundness {
    int segments;
    int quarterSteps;
};

// The cut of each round kind (sphere, capsule, cylinder), then coarser ones for objects that
// cover few pixels, finest first.
constexpr std::array<std::array<Roundness, 4>, 3> kCuts{{
    {{{24, 8}, {16, 6}, {12, 4}, {8, 3}}},
    {{{24, 6}, {16, 4}, {12, 3}, {8, 2}}},
    {{{24, 0}, {16, 0}, {12, 0}, {8, 0}}},
}};

// The order must match the rows of kCuts. Flat kinds also get 2, which does no harm because Build
// ignores the cut for them.
std::size_t RoundIndex(PrimitiveKind kind) {
    return kind == PrimitiveKind::Sphere ? 0 : kind == PrimitiveKind::Capsule ? 1 : 2;
}

// How deep the longest edge of a cut lies inside the true surface, for radius 0.5: the
// diagonal of a quad on the widest ring, a step around by a step along the outline.
float OutlineGap(Roundness cut) {
    const float around = glm::two_pi<float>() / static_cast<float>(cut.segments);
    const float along =
        cut.quarterSteps > 0 ? glm::half_pi<float>() / static_cast<float>(cut.quarterSteps) : 0.0f;
    // A chord over an angle lies radius * (1 - cos(angle / 2)) inside its arc. A cylinder of 8
    // segments steps 45 degrees, giving about 0.038.
    return 0.5f * (1.0f - std::cos(0.5f * std::sqrt(around * around + along * along)));
}

Mesh Sphere(Roundness cut) {
    std::vector<Ring> rings;
    // A half circle takes twice the quarter steps: 8 gives 17 rings.
    AddArc(rings, 0.5f, 0.0f, 0.0f, glm::pi<float>(), cut.quarterSteps * 2);
    return Lathe(rings, cut.segments);
}

Mesh Capsule(Roundness cut) {
    std::vector<Ring> rings;
    AddArc(rings, 0.5f, 0.5f, 0.0f, glm::half_pi<float>(), cut.quarterSteps);
    // The lower arc's first ring joins the upper arc's last, and that band forms the straight side
    // from y = 0.5 to -0.5.
    AddArc(rings, 0.5f, -0.5f, glm::half_pi<float>(), glm::pi<float>(), cut.quarterSteps);
    return Lathe(rings, cut.segments);
}

Mesh Cylinder(Roundness cut) {
    // Rings are doubled at y = 1 and y = -1, where the normal turns from the cap to the side.
    const std::vector<Ring> rings{
        {0.0f, 1.0f, {0, 1}, false},   {0.5f, 1.0f, {0, 1}, true},    // top cap
        {0.5f, 1.0f, {1, 0}, false},   {0.5f, -1.0f, {1, 0}, true},   // side
        {0.5f, -1.0f, {0, -1}, false}, {0.0f, -1.0f, {0, -1}, true},  // bottom cap
    };
    return Lathe(rings, cut.segments);
}

Mesh Quad() {
    Mesh mesh;
    AddQuad(mesh, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
    return mesh;
}

Mesh Plane() {
    Mesh mesh;
    AddQuad(mesh, {0, 0, 0}, {5.0f, 0, 0}, {0, 0, 5.0f}, {0, 1, 0});
    return mesh;
}

std::shared_ptr<const Mesh> Build(PrimitiveKind kind, std::size_t detail = 0) {
    const Roundness cut = kCuts[RoundIndex(kind)][detail];
    Mesh mesh;
    switch (kind) {
        case PrimitiveKind::Cube:
            mesh = Cube();
            break;
        case PrimitiveKind::Sphere:
            mesh = Sphere(cut);
            break;
        case PrimitiveKind::Capsule:
            mesh = Capsule(cut);
            break;
        case PrimitiveKind::Cylinder:
            mesh = Cylinder(cut);
            break;
        case PrimitiveKind::Quad:
            mesh = Quad();
            break;
        case PrimitiveKind::Plane:
            mesh = Plane();
            break;
    }
    mesh.name = PrimitiveName(kind);
    // The mesh is finished here, before it becomes const: MarkChanged sets the bounds and lifts
    // the version from 0 to 1.
    OrientTrianglesToNormals(mesh);
    mesh.MarkChanged();
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace

void OrientTrianglesToNormals(Mesh& mesh) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // In left-handed space the cross product points to the side from which the triangle runs
        // clockwise. The plane's first triangle gives (0, -100, 0) against a normal sum of (0, 3,
        // 0), so it is swapped; a triangle of no area gives 0 and stays.
        const glm::vec3 face =
            glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        const glm::vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        if (glm::dot(face, normal) < 0.0f) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
}

std::string_view PrimitiveName(PrimitiveKind kind) {
    switch (kind) {
        case PrimitiveKind::Cube:
            return "Cube";
        case PrimitiveKind::Sphere:
            return "Sphere";
        case PrimitiveKind::Capsule:
            return "Capsule";
        case PrimitiveKind::Cylinder:
            return "Cylinder";
        case PrimitiveKind::Quad:
            return "Quad";
        case PrimitiveKind::Plane:
            return "Plane";
    }
    return "Unknown";
}

const std::shared_ptr<const Mesh>& PrimitiveMesh(PrimitiveKind kind) {
    // Looked up by enumerator value, so the order here must follow the enum's.
    static const std::array<std::shared_ptr<const Mesh>, 6> meshes{
        Build(PrimitiveKind::Cube),     Build(PrimitiveKind::Sphere), Build(PrimitiveKind::Capsule),
        Build(PrimitiveKind::Cylinder), Build(PrimitiveKind::Quad),   Build(PrimitiveKind::Plane),
    };
    return meshes[static_cast<std::size_t>(kind)];
}

std::span<const PrimitiveDetail> CoarserCopies(const Mesh* mesh) {
    using Copies = std::array<PrimitiveDetail, kCuts[0].size() - 1>;
    static const std::array<std::pair<const Mesh*, Copies>, kCuts.size()> kRound = [] {
        std::array<std::pair<const Mesh*, Copies>, kCuts.size()> round;
        for (const PrimitiveKind kind :
             {PrimitiveKind::Sphere, PrimitiveKind::Capsule, PrimitiveKind::Cylinder}) {
            auto& [full, copies] = round[RoundIndex(kind)];
            full = PrimitiveMesh(kind).get();
            for (std::size_t c = 0; c < copies.size(); ++c) {
                // Detail 0 is the full mesh, so copy c takes cut c + 1, finest first.
                copies[c] = {Build(kind, c + 1), OutlineGap(kCuts[RoundIndex(kind)][c + 1])};
            }
        }
        return round;
    }();
    for (const auto& [full, copies] : kRound) {
        if (full == mesh) return copies;
    }
    // Flat primitives, custom meshes and null have no coarser copies.
    return {};
}

}  // namespace engine
