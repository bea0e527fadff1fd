#include "engine/render/RenderQueue.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

struct BatchKey {
    const Mesh* mesh;
    const Material* material;
    bool operator==(const BatchKey&) const = default;
};

struct BatchKeyHash {
    std::size_t operator()(const BatchKey& key) const {
        const auto a = reinterpret_cast<std::uintptr_t>(key.mesh);
        const auto b = reinterpret_cast<std::uintptr_t>(key.material);
        return std::hash<std::uintptr_t>{}(a * 31u ^ b);
    }
};

bool SameBatch(const MeshRenderer& a, const MeshRenderer& b) {
    return a.mesh == b.mesh && a.material == b.material;
}

}  // namespace

void RenderQueue::Build(const Scene& scene, const glm::mat4& view, bool withShadows) {
    Build(scene.FindObjectsOfType<MeshRenderer>(), view, withShadows);
}

void RenderQueue::Build(const std::vector<MeshRenderer*>& renderers, const glm::mat4& view,
                        bool withShadows) {
    m_opaqueItems.clear();
    m_transparentItems.clear();
    m_instances.clear();
    m_opaque.clear();
    m_transparent.clear();
    m_shadows.clear();

    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->IsActiveAndEnabled() || !renderer->mesh || !renderer->material) continue;
        const glm::mat4& model = renderer->GetTransform().LocalToWorldMatrix();
        Item item{renderer, {model, renderer->material->color * renderer->tint}, 0.0f, 0};
        if (renderer->material->transparent) {
            item.depth = (view * model[3]).z;
            m_transparentItems.push_back(item);
        } else {
            m_opaqueItems.push_back(item);
        }
        if (withShadows) {
            if (auto shadow = PlaceBlobShadow(*renderer)) m_shadows.push_back(*shadow);
        }
    }
    GroupOpaque();
    SortTransparent();
}

void RenderQueue::GroupOpaque() {
    std::unordered_map<BatchKey, std::uint32_t, BatchKeyHash> index;
    for (Item& item : m_opaqueItems) {
        const BatchKey key{item.renderer->mesh.get(), item.renderer->material.get()};
        auto [it, added] = index.try_emplace(key, static_cast<std::uint32_t>(m_opaque.size()));
        if (added) m_opaque.push_back({item.renderer->mesh, key.material, 0, 0});
        item.batch = it->second;
        ++m_opaque[item.batch].count;
    }
    std::uint32_t next = 0;
    for (DrawBatch& batch : m_opaque) {
        batch.first = next;
        next += batch.count;
        batch.count = 0;
    }
    m_instances.resize(next);
    for (const Item& item : m_opaqueItems) {
        DrawBatch& batch = m_opaque[item.batch];
        m_instances[batch.first + batch.count++] = item.instance;
    }
}

void RenderQueue::SortTransparent() {
    std::stable_sort(m_transparentItems.begin(), m_transparentItems.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    const MeshRenderer* previous = nullptr;
    for (const Item& item : m_transparentItems) {
        if (previous == nullptr || !SameBatch(*previous, *item.renderer)) {
            m_transparent.push_back({item.renderer->mesh, item.renderer->material.get(),
                                     static_cast<std::uint32_t>(m_instances.size()), 0});
        }
        m_instances.push_back(item.instance);
        ++m_transparent.back().count;
        previous = item.renderer;
    }
}

}  // namespace engine
