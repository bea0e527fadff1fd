#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/BitmapLibrary.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/UiPainter.h"
#include "engine/render/UiPass.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class Camera;
class RenderSettings;
struct QualityLevelSettings;
class Scene;
namespace gl {
class GpuMeshCache;
class InstanceStream;
class NamedTextures;
class ScaledTarget;
class ScenePrograms;
class ShaderProgram;
}  // namespace gl

struct RendererOptions {
    // One draw per mesh + material batch; off: one draw per object (for comparison).
    bool instancing = true;
    // The scene's canvases (its event system's), world-space ones after the 3D and
    // screen-space ones last.
    bool drawUi = true;
    // World-space canvases turn to the camera (labels over objects read straight on).
    bool faceWorldCanvasesToCamera = true;
    // GPU memory for UI pictures before the atlas is packed again with only what is drawn.
    std::size_t pictureBudgetBytes = 8u << 20;
};

// What the last frame took.
struct RenderStats {
    int drawCalls = 0;
    int batches = 0;  // opaque and transparent mesh batches
    int instances = 0;
    int triangles = 0;  // sent to be drawn (the driver's vertex work on this thread grows with them)
    int shadows = 0;
    int particles = 0;
};

// Draws a scene through its main camera with OpenGL 3.3: the opaque objects (instanced by
// mesh and material), the sky gradient behind them, blob shadows, transparent objects and
// particles back to front, then the UI. Needs the current GL context of a Window; game code
// never sees it.
class Renderer {
  public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // False when the shaders did not build (logged); Render then only clears.
    bool IsReady() const { return m_ready; }

    RendererOptions& Options() { return m_options; }
    // Pictures for material textures and UI sprites, by name.
    BitmapLibrary& Bitmaps() { return m_bitmaps; }
    // 2D drawing into the frame after Render, before the swap.
    UiPainter& Painter() { return *m_painter; }

    // Draws into the current framebuffer of `size` pixels. The camera takes its aspect from
    // the scene's screen size, which the window keeps equal to it.
    void Render(Scene& scene, glm::ivec2 size);
    const RenderStats& Stats() const { return m_stats; }

    // The framebuffer as drawn (read before the swap), rows from the top.
    Bitmap ReadPixels(glm::ivec2 size) const;
    bool SaveScreenshot(const std::string& path, glm::ivec2 size) const;
    // Waits until the GPU has finished (frame timing).
    void Finish() const;

  private:
    void DrawScene(Scene& scene, const Camera& camera, const RenderView& view, const RenderSettings& settings,
                   const QualityLevelSettings& quality);
    // The frame's per-instance data in one upload: objects, shadow discs, particles.
    void UploadInstances(Scene& scene, const Camera& camera, const RenderView& view);
    // `worldFromClip` and `eye` give each pixel its view direction (identity and zero: the screen's up).
    void DrawSky(const RenderSettings& settings, const QualityLevelSettings& quality,
                 const glm::mat4& worldFromClip, const glm::vec3& eye);
    void DrawMeshBatch(const DrawBatch& batch);
    void DrawBlended(const std::shared_ptr<const Mesh>& mesh, const Material& material, std::uint32_t first,
                     std::uint32_t count);
    void UseMaterial(const Material& material);

    RendererOptions m_options;
    RenderStats m_stats;
    BitmapLibrary m_bitmaps;
    std::unique_ptr<gl::NamedTextures> m_textures;
    std::unique_ptr<gl::GpuMeshCache> m_meshes;
    std::unique_ptr<gl::InstanceStream> m_instanceStream;
    std::unique_ptr<gl::ScenePrograms> m_scenePrograms;
    std::unique_ptr<gl::ShaderProgram> m_skyProgram;
    int m_skyTop = -1;
    int m_skyBottom = -1;
    int m_skyWorldFromClip = -1;
    int m_skyEye = -1;
    int m_skyBlendHeight = -1;
    std::unique_ptr<UiPainter> m_painter;
    std::unique_ptr<gl::ScaledTarget> m_scaledTarget;
    UiPass m_uiPass;
    unsigned int m_emptyVao = 0;
    RenderQueue m_queue;
    std::vector<InstanceData> m_frameInstances;
    std::uint32_t m_shadowFirst = 0;
    std::uint32_t m_particleFirst = 0;
    bool m_ready = false;
};

}  // namespace engine
