/*
 * Turns a scene and a view into draw batches, one instance array and a list of blob shadows. Add
 * culls each renderer and files it as an opaque or transparent item, with a mesh copy fit for its
 * size on screen. GroupOpaque merges opaque items that look alike and lays out their instances,
 * LeaveOutRunsOutOfView trims long meshes drawn once, and SortTransparent appends the transparent
 * instances behind the opaque ones. The steps share m_instances, which batches address by first
 * and count, so their order matters.
 */
#include "engine/render/RenderQueue.h"

#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace engine {
namespace {

// Materials that differ only in colour draw alike: the colour travels with each instance.
bool SameLook(const Material& a, const Material& b) {
    return &a == &b || (a.unlit == b.unlit && a.transparent == b.transparent && a.emission == b.emission &&
                        a.mainTexture == b.mainTexture);
}

struct BatchKey {
    const Mesh* mesh;
    const Material* material;
    bool operator==(const BatchKey& other) const {
        return mesh == other.mesh && SameLook(*material, *other.material);
    }
};

// Hashes the same material fields that SameLook compares, and leaves the colour out. A field
// hashed here but not compared there would split equal keys over different hashes and lose
// batches.
struct BatchKeyHash {
    std::size_t operator()(const BatchKey& key) const {
        const Material& m = *key.material;
        std::size_t h = std::hash<const Mesh*>{}(key.mesh);
        const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(std::hash<std::string>{}(m.mainTexture));
        for (int i = 0; i < 3; ++i) mix(std::hash<float>{}(m.emission[i]));
        mix((m.unlit ? 1u : 0u) | (m.transparent ? 2u : 0u));
        return h;
    }
};

// Half a pixel: a coarser outline no closer to the true one than this would show.
constexpr float kOutlineTolerancePixels = 0.5f;

// The coarsest copy of `mesh` whose outline stays within tolerance at the object's size on screen.
const std::shared_ptr<const Mesh>& MeshForSize(const std::shared_ptr<const Mesh>& mesh,
                                               const RenderView& view, float scale, float depth,
                                               float radius) {
    if (view.pixelsPerUnit <= 0.0f) return mesh;
    // The nearest point of its bounds sets the largest pixel size (up close: the full mesh).
    const float nearest = depth - radius;
    // The camera is level with the bounds or inside them, and the division below would be by zero
    // or a negative depth.
    if (view.perspective && nearest <= 0.0f) return mesh;
    // For example 500 pixels per unit at depth 1, an object at depth 12 with radius 2: nearest is
    // 10, so 50 pixels per unit. At scale 1 a copy passes with an outline gap of up to 0.01.
    const float pixelsPerUnit = view.perspective ? view.pixelsPerUnit / nearest : view.pixelsPerUnit;
    const std::shared_ptr<const Mesh>* chosen = &mesh;
    for (const PrimitiveDetail& copy : CoarserCopies(mesh.get())) {
        // Stopping at the first failure relies on the copies running from finest to coarsest.
        if (copy.outlineGap * scale * pixelsPerUnit > kOutlineTolerancePixels) break;
        chosen = &copy.mesh;
    }
    return *chosen;
}

}  // namespace

// pixelsPerUnit is the height on screen of one unit, at depth 1 for a perspective camera. With
// projection[1][1] at 1 and 1080 pixels it is 540. A height of zero or less gives 0, which makes
// MeshForSize keep the full mesh.
RenderView RenderView::Of(const Camera& camera, bool shadows, float farPlaneLimit, int pixelHeight) {
    const glm::mat4 view = camera.ViewMatrix();
    const float farPlane = std::min(camera.farClipPlane, farPlaneLimit);
    const glm::mat4 projection = camera.ProjectionMatrix(farPlane);
    // Clip space is two units high.
    const float pixelsPerUnit = projection[1][1] * static_cast<float>(std::max(pixelHeight, 0)) * 0.5f;
    return {view, projection * view, shadows, pixelsPerUnit,
            camera.projection == Camera::Projection::Perspective};
}

void RenderQueue::Build(const Scene& scene, const RenderView& view) {
    m_opaqueItems.clear();
    m_transparentItems.clear();
    m_instances.clear();
    m_opaque.clear();
    m_transparent.clear();
    m_shadows.clear();

    const Frustum frustum(view.viewProjection);
    // Through the scene's index: no walk of the whole hierarchy each frame.
    scene.Index<MeshRenderer>().ForEach([&](const MeshRenderer& renderer) { Add(renderer, view, frustum); });
    // Must run first: it sizes m_instances from the opaque counts, and the next step reads the
    // model matrices it places there. Transparent instances are then pushed after them.
    GroupOpaque();
    LeaveOutRunsOutOfView(frustum);
    SortTransparent();
}

void RenderQueue::Add(const MeshRenderer& renderer, const RenderView& view, const Frustum& frustum) {
    if (!renderer.IsActiveAndEnabled() || !renderer.mesh || !renderer.material) return;
    // Done before the mesh itself is culled, since a shadow can be in view while its object is
    // not.
    if (view.shadows) {
        auto shadow = PlaceBlobShadow(renderer);
        if (shadow && frustum.Sees(shadow->centre, shadow->radius)) m_shadows.push_back(*shadow);
    }
    const glm::mat4& model = renderer.GetTransform().LocalToWorldMatrix();
    const Mesh& mesh = *renderer.mesh;
    const glm::vec3 centre(model * glm::vec4((mesh.boundsMin + mesh.boundsMax) * 0.5f, 1.0f));
    // The largest scale keeps the sphere around the mesh when the axes are scaled unevenly.
    const float scale = LargestScale(model);
    const float radius = glm::length(mesh.Extent()) * 0.5f * scale;
    if (!frustum.Sees(centre, radius)) return;

    const float depth = (view.view * glm::vec4(centre, 1.0f)).z;
    // The item stores the address of the chosen shared pointer, not a copy, so the renderer's mesh
    // and the coarser copies must stay put until Build ends. The batch number is a placeholder
    // that GroupOpaque fills in for opaque items.
    Item item{&renderer,
              &MeshForSize(renderer.mesh, view, scale, depth, radius),
              {model, renderer.material->color * renderer.tint},
              0.0f,
              radius,
              0};
    if (renderer.material->transparent) {
        item.depth = depth;
        m_transparentItems.push_back(item);
    } else {
        m_opaqueItems.push_back(item);
    }
}

// Only batches of one instance are cut, because a run is tested with a single model matrix.
// Neighbouring visible runs are joined to save draws: of four runs of 768 indices with the second
// out of view, two parts remain, 0 to 767 and 1536 to 3071. A batch with no visible run
// disappears.
void RenderQueue::LeaveOutRunsOutOfView(const Frustum& frustum) {
    m_cut.clear();
    for (DrawBatch& batch : m_opaque) {
        const std::span<const IndexRun> runs =
            batch.count == 1 ? m_runs.Of(batch.mesh) : std::span<const IndexRun>();
        if (runs.empty()) {
            m_cut.push_back(std::move(batch));
            continue;
        }
        const glm::mat4& model = m_instances[batch.first].model;
        const float scale = LargestScale(model);
        bool extending = false;  // the last batch ends where this run starts
        for (const IndexRun& run : runs) {
            if (!frustum.Sees(glm::vec3(model * glm::vec4(run.centre, 1.0f)), run.radius * scale)) {
                extending = false;
                continue;
            }
            if (extending) {
                // Runs follow each other without gaps in the index buffer, so lengthening the last
                // part covers exactly this run.
                m_cut.back().indexCount += run.indexCount;
            } else {
                // The copy keeps `first` and `count`, so each part draws the same instance.
                DrawBatch part = batch;
                part.firstIndex = run.firstIndex;
                part.indexCount = run.indexCount;
                m_cut.push_back(std::move(part));
                extending = true;
            }
        }
    }
    // Swapping rather than moving lets both vectors keep their storage for the next Build.
    m_opaque.swap(m_cut);
}

// Works like a counting sort: count the items of each batch, turn the counts into start offsets,
// then drop each instance into its slot. Batches of 3 large and 2 small objects start at 2 and 0,
// and m_instances gets 5 entries.
void RenderQueue::GroupOpaque() {
    std::unordered_map<BatchKey, std::uint32_t, BatchKeyHash> index;
    for (Item& item : m_opaqueItems) {
        const BatchKey key{item.mesh->get(), item.renderer->material.get()};
        auto [it, added] = index.try_emplace(key, static_cast<std::uint32_t>(m_opaque.size()));
        if (added) m_opaque.push_back({*item.mesh, key.material, 0, 0, 0.0f});
        // This is the batch's position before sorting, so m_opaque may not be reordered until the
        // instances are placed.
        item.batch = it->second;
        DrawBatch& batch = m_opaque[item.batch];
        ++batch.count;
        batch.largestRadius = std::max(batch.largestRadius, item.radius);
    }
    // Small things first: the instance ranges are laid out in drawing order.
    std::vector<std::uint32_t> order(m_opaque.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return m_opaque[a].largestRadius < m_opaque[b].largestRadius;
    });
    std::uint32_t next = 0;
    for (std::uint32_t b : order) {
        m_opaque[b].first = next;
        next += m_opaque[b].count;
        // From here the count serves as a write cursor; the loop below brings it back to the full
        // number.
        m_opaque[b].count = 0;
    }
    m_instances.resize(next);
    for (const Item& item : m_opaqueItems) {
        DrawBatch& batch = m_opaque[item.batch];
        m_instances[batch.first + batch.count++] = item.instance;
    }
    std::vector<DrawBatch> sorted;
    sorted.reserve(order.size());
    for (std::uint32_t b : order) sorted.push_back(std::move(m_opaque[b]));
    m_opaque = std::move(sorted);
}

// Blending needs far to near, so alike items share a batch only when they are neighbours in that
// order: looks A, A, B, A give three batches. The stable sort keeps items of equal depth in the
// order they were added.
void RenderQueue::SortTransparent() {
    std::stable_sort(m_transparentItems.begin(), m_transparentItems.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    const Item* previous = nullptr;
    for (const Item& item : m_transparentItems) {
        if (previous == nullptr || previous->mesh->get() != item.mesh->get() ||
            !SameLook(*previous->renderer->material, *item.renderer->material)) {
            // The batch starts at the current end of m_instances, so it has to be created before
            // its first instance is pushed.
            m_transparent.push_back({*item.mesh, item.renderer->material.get(),
                                     static_cast<std::uint32_t>(m_instances.size()), 0, 0.0f});
        }
        m_instances.push_back(item.instance);
        ++m_transparent.back().count;
        m_transparent.back().largestRadius = std::max(m_transparent.back().largestRadius, item.radius);
        previous = &item;
    }
}

}  // namespace engine
