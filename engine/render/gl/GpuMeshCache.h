#pragma once

#include "engine/graphics/Mesh.h"

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

namespace engine::gl {

// Attribute slots shared by every instanced program.
enum AttributeSlot : GLuint {
    kSlotPosition = 0,
    kSlotNormal = 1,
    kSlotUv = 2,
    kSlotModel = 3,  // four columns: 3..6
    kSlotColor = 7,
};

// A mesh on the GPU: its vertex array also reads per-instance data from a stream buffer.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;

    // Points the per-instance attributes at `buffer`, starting at instance `first`.
    void BindInstances(GLuint buffer, std::size_t first) const;
};

// GPU copies of the meshes in use, reloaded when a mesh changes and dropped when it is gone.
class GpuMeshCache {
  public:
    GpuMeshCache() = default;
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;
    ~GpuMeshCache();

    const GpuMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the copies of meshes nobody holds any more.
    void DropUnused();

  private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t version = 0;
        GpuMesh gpu;
    };
    static void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    std::unordered_map<const Mesh*, Entry> m_entries;
};

// Per-instance data streamed to the GPU once per pass.
class InstanceStream {
  public:
    InstanceStream();
    InstanceStream(const InstanceStream&) = delete;
    InstanceStream& operator=(const InstanceStream&) = delete;
    ~InstanceStream();

    void Upload(const void* data, std::size_t bytes);
    GLuint Buffer() const { return m_buffer; }

  private:
    GLuint m_buffer = 0;
    std::size_t m_capacity = 0;
};

}  // namespace engine::gl
