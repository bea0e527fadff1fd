/*
 * Keeps one GPU copy of each mesh in use and streams the per-instance data drawn with it. Get
 * uploads a mesh on first sight or after its version changed, and DropUnused frees copies whose
 * mesh has died. Upload records the vertex layout in a vertex array and switches on the instance
 * attributes, but leaves their source open: BindInstances must point them at an instance buffer
 * before drawing. Creating, using and destroying these objects calls OpenGL, so the context must
 * be current throughout.
 */
#include "engine/render/gl/GpuMeshCache.h"

#include "engine/render/RenderQueue.h"

#include <vector>

namespace engine::gl {
namespace {

// One interleaved vertex as the buffer stores it; the attribute offsets and stride in Upload are
// taken from this layout.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// With a buffer bound, glVertexAttribPointer reads its pointer argument as a byte offset into that
// buffer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// The mesh's vertex array must be bound already, as the pointers are recorded in whichever one is
// current. Starting at `first` is done by shifting the offsets: instance 10 begins at 10 *
// sizeof(InstanceData).
void GpuMesh::BindInstances(GLuint buffer, std::size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const std::size_t base = first * sizeof(InstanceData);
    constexpr auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix attribute takes one slot per column: column 2 goes to slot 3 + 2 = 5, 32 bytes
        // into the model matrix.
        glVertexAttribPointer(kSlotModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + offsetof(InstanceData, model) + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(kSlotColor, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(InstanceData, color)));
}

GpuMeshCache::~GpuMeshCache() {
    for (auto& [key, entry] : m_entries) Free(entry.gpu);
}

// The mesh must not be null. The returned reference survives later insertions into the map, but
// not DropUnused erasing its entry once the mesh is gone.
const GpuMesh& GpuMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    auto [it, added] = m_entries.try_emplace(mesh.get());
    Entry& entry = it->second;
    // A new mesh may reuse a dead one's address: compare the owner too.
    const bool stale =
        added || entry.mesh.expired() || entry.mesh.lock() != mesh || entry.version != mesh->Version();
    if (stale) {
        // Harmless for a new entry, whose handles are all 0; for a reused one it releases the old
        // copy before Upload overwrites the handles.
        Free(entry.gpu);
        entry.mesh = mesh;
        entry.version = mesh->Version();
        Upload(*mesh, entry.gpu);
    }
    return entry.gpu;
}

void GpuMeshCache::DropUnused() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second.gpu);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GpuMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    std::vector<Vertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.positions[i];
        // Meshes may have fewer normals or texture coordinates than positions; the rest get an
        // upward normal and (0, 0).
        vertices[i].normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        vertices[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
    }
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is part of the vertex array's state, so the array has to be bound
    // first and stay bound here.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kSlotPosition);
    glVertexAttribPointer(kSlotPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kSlotNormal);
    glVertexAttribPointer(kSlotNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kSlotUv);
    glVertexAttribPointer(kSlotUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, uv)));
    for (GLuint slot = kSlotModel; slot <= kSlotColor; ++slot) {
        glEnableVertexAttribArray(slot);
        // A divisor of 1 advances these attributes once per instance instead of once per vertex.
        glVertexAttribDivisor(slot, 1);
    }
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
}

// Resetting the struct zeroes the handles, so a second call does nothing and the entry can be
// filled again.
void GpuMeshCache::Free(GpuMesh& gpu) {
    if (gpu.vao != 0) glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.vertices != 0) glDeleteBuffers(1, &gpu.vertices);
    if (gpu.indices != 0) glDeleteBuffers(1, &gpu.indices);
    gpu = GpuMesh{};
}

InstanceStream::InstanceStream() {
    glGenBuffers(1, &m_buffer);
}

InstanceStream::~InstanceStream() {
    glDeleteBuffers(1, &m_buffer);
}

void InstanceStream::Upload(const void* data, std::size_t bytes) {
    // Growth at least doubles the capacity, which keeps reallocations rare: with 1000 bytes held,
    // a request for 1200 makes it 2000. It never shrinks.
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    // Orphan the old storage so the driver need not wait for last frame's draws.
    if (bytes > m_capacity) m_capacity = std::max(bytes, m_capacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_capacity), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine::gl
