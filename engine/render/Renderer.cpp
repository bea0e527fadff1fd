/*
 * Draws a scene with OpenGL, one frame per Render call. Mesh instances, shadow discs and particles
 * are packed into one instance buffer, and the mesh draws find their part of it by a first index
 * and a count, so the upload has to come before them. Opaque batches are drawn with depth writes
 * on, the sky fills what they left, and blended things follow with depth writes off. GL state
 * carries over from one step to the next, so the steps can't be reordered freely. The world may go
 * to a smaller target, which is ended before the screen's UI is drawn at full size.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/render/ParticleBatch.h"
#include "engine/render/gl/GpuMeshCache.h"
#include "engine/render/gl/NamedTextures.h"
#include "engine/render/gl/ScaledTarget.h"
#include "engine/render/gl/ScenePrograms.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Shaders.h"

#include <epoxy/gl.h>
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {

// Without a Light the scene is lit from above, a little from behind the camera's usual side.
const glm::vec3 kDefaultLightDirection = glm::normalize(glm::vec3(0.35f, -1.0f, 0.55f));

// The previous frame's blended pass leaves blending on, and DrawSky leaves the depth test at
// GL_LEQUAL, so both have to be set again here.
void SetOpaqueState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // clockwise fronts, as every mesh is wound
    glDisable(GL_BLEND);
}

// The depth test stays on, so opaque objects still hide blended ones, but without depth writes
// blended surfaces don't cut each other out. Alpha has its own factors so that coverage adds up:
// 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
void SetBlendedState() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

}  // namespace

// Members are built in the order the header declares them, whatever the order here. The bitmaps go
// to the textures, the textures to the painter and the painter to the UI pass, so those
// declarations must stay in that order.
Renderer::Renderer()
    : m_textures(std::make_unique<gl::NamedTextures>(m_bitmaps)),
      m_meshes(std::make_unique<gl::GpuMeshCache>()),
      m_instanceStream(std::make_unique<gl::InstanceStream>()),
      m_scenePrograms(std::make_unique<gl::ScenePrograms>()),
      m_skyProgram(std::make_unique<gl::ShaderProgram>()),
      m_painter(std::make_unique<UiPainter>(*m_textures, m_stats.drawCalls)),
      m_scaledTarget(std::make_unique<gl::ScaledTarget>()),
      m_uiPass(*m_painter) {
    const bool scene = m_scenePrograms->Build();
    const bool sky = m_skyProgram->Build("sky", gl::shaders::kSkyVertex, gl::shaders::kSkyFragment);
    m_ready = scene && sky && m_painter->IsReady();
    if (!m_ready) {
        Log::Error("The renderer's shaders did not build; frames will only be cleared");
        // The uniform locations stay at -1 and the vertex array at 0. Render returns before it
        // would use them, and the destructor skips the deletion.
        return;
    }
    m_skyTop = m_skyProgram->Uniform("u_top");
    m_skyBottom = m_skyProgram->Uniform("u_bottom");
    m_skyWorldFromClip = m_skyProgram->Uniform("u_worldFromClip");
    m_skyEye = m_skyProgram->Uniform("u_eye");
    m_skyBlendHeight = m_skyProgram->Uniform("u_blendHeight");
    // A core profile can't draw without a bound vertex array, even when there is no vertex data.
    glGenVertexArrays(1, &m_emptyVao);
}

Renderer::~Renderer() {
    if (m_emptyVao != 0) glDeleteVertexArrays(1, &m_emptyVao);
}

void Renderer::Render(Scene& scene, glm::ivec2 size) {
    m_stats = {};
    static const RenderSettings kDefaults;
    const RenderSettings* found = RenderSettings::Current(scene);
    const RenderSettings& settings = found != nullptr ? *found : kDefaults;

    const QualityLevelSettings& quality = QualitySettingsOf(settings.qualityLevel);
    // The world at the quality level's resolution; the screen's UI always at full size.
    const glm::ivec2 sceneSize =
        glm::max(glm::ivec2(glm::vec2(size) * quality.resolutionScale), glm::ivec2(1));
    // At a scale of 0.75, 1920 x 1080 becomes 1440 x 810 and the target is used. At 1 the sizes
    // match, Begin isn't called and the world goes straight into the current framebuffer, as it
    // does when Begin returns false.
    const bool scaled = m_ready && sceneSize != size && m_scaledTarget->Begin(sceneSize);
    if (!scaled) glViewport(0, 0, size.x, size.y);
    // glClear obeys the depth mask; with writes off, the old depth values would survive the clear.
    glDepthMask(GL_TRUE);
    glClearColor(settings.clearColor.r, settings.clearColor.g, settings.clearColor.b, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // `scaled` is false whenever m_ready is, so this return never skips an End that Begin needs.
    if (!m_ready) return;

    if (const Camera* camera = Camera::Main(scene)) {
        // Takes the height of the scaled picture, so an object's size in pixels is judged at the
        // resolution it is drawn at.
        const RenderView view = RenderView::Of(*camera, quality.shadows, quality.farPlaneLimit, sceneSize.y);
        DrawScene(scene, *camera, view, settings, quality);
        if (m_options.drawUi) {
            // Comes before End, so world-space canvases share the resolution of the 3D picture.
            m_uiPass.DrawWorld(scene, view.viewProjection, camera->GetTransform().Rotation(),
                               m_options.faceWorldCanvasesToCamera);
        }
    } else {
        // Without a main camera the queue isn't built, so the frame has only the sky and the
        // screen's UI.
        DrawSky(settings, quality, glm::mat4(1.0f), glm::vec3(0.0f));
    }
    if (scaled) m_scaledTarget->End(size);
    if (m_options.drawUi) m_uiPass.DrawScreen(scene, size);
    m_meshes->DropUnused();
}

// Lays the instances out in three runs: objects, shadows, particles. The objects go first because
// the queue's batches index its own list, and those indices then hold unchanged in the combined
// one. With 100 objects and 10 shadows, m_shadowFirst is 100 and m_particleFirst 110.
void Renderer::UploadInstances(Scene& scene, const Camera& camera, const RenderView& view) {
    m_queue.Build(scene, view);
    m_frameInstances.assign(m_queue.Instances().begin(), m_queue.Instances().end());
    m_shadowFirst = static_cast<std::uint32_t>(m_frameInstances.size());
    for (const BlobShadow& shadow : m_queue.Shadows()) {
        // The 10-unit plane primitive, shrunk to the disc.
        const float s = shadow.radius * 0.2f;
        // A radius of 3 gives s = 0.6, which makes the plane 6 units wide, the disc's diameter.
        // The scale applies before the move, so the centre stays where it is.
        const glm::mat4 model =
            glm::scale(glm::translate(glm::mat4(1.0f), shadow.centre), glm::vec3(s, 1.0f, s));
        m_frameInstances.push_back({model, glm::vec4(0.0f, 0.0f, 0.0f, shadow.opacity)});
    }
    m_particleFirst = static_cast<std::uint32_t>(m_frameInstances.size());
    // The first indices recorded above hold only as long as this appends to the list.
    CollectParticles(scene, view, camera.GetTransform().Rotation(), m_frameInstances);
    m_instanceStream->Upload(m_frameInstances.data(), m_frameInstances.size() * sizeof(InstanceData));

    m_stats.batches = static_cast<int>(m_queue.OpaqueBatches().size() + m_queue.TransparentBatches().size());
    m_stats.instances = static_cast<int>(m_queue.Instances().size());
    m_stats.shadows = static_cast<int>(m_queue.Shadows().size());
    m_stats.particles = static_cast<int>(m_frameInstances.size() - m_particleFirst);
}

void Renderer::DrawScene(Scene& scene, const Camera& camera, const RenderView& view,
                         const RenderSettings& settings, const QualityLevelSettings& quality) {
    UploadInstances(scene, camera, view);

    // At most one light is used. Without one on an active object, the light is white and comes
    // from the default direction.
    const Light* light =
        scene.Index<Light>().FindIf([](const Light& l) { return l.Object().ActiveInHierarchy(); });
    gl::SceneFrame frame;
    frame.viewProjection = view.viewProjection;
    frame.cameraPosition = camera.GetTransform().Position();
    frame.lightDirection = light ? glm::normalize(light->GetTransform().Forward()) : kDefaultLightDirection;
    frame.lightColor = light ? light->color * light->intensity : glm::vec3(1.0f);
    frame.ambient = settings.ambientColor;
    // Start and end go in x and y, the on/off switch in z. A distance scale of 0.5 turns a fog
    // from 40 to 100 into one from 20 to 50.
    frame.fog = glm::vec3(settings.fogStart * quality.fogDistanceScale,
                          settings.fogEnd * quality.fogDistanceScale, settings.fog ? 1.0f : 0.0f);
    frame.fogColor = settings.fogColor;
    m_scenePrograms->SetFrame(frame);

    SetOpaqueState();
    for (const DrawBatch& batch : m_queue.OpaqueBatches()) DrawMeshBatch(batch);
    // A parallel view looks one way everywhere: its sky goes up the screen, as without a camera.
    if (camera.projection == Camera::Projection::Perspective) {
        DrawSky(settings, quality, glm::inverse(view.viewProjection), frame.cameraPosition);
    } else {
        DrawSky(settings, quality, glm::mat4(1.0f), glm::vec3(0.0f));
    }

    // Has to follow DrawSky, which turns blending off and depth writes back on.
    SetBlendedState();
    // Shadows and particles: soft discs of their instance colour.
    static const Material kSoftDisc = [] {
        Material m;
        m.unlit = true;
        m.transparent = true;
        m.mainTexture = std::string(BitmapLibrary::kSoftDisc);
        return m;
    }();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // A disc lying on a surface that is already in the depth buffer has nearly the same depth and
    // would flicker against it; the negative offset brings it slightly nearer.
    glPolygonOffset(-1.0f, -1.0f);
    DrawBlended(PrimitiveMesh(PrimitiveKind::Plane), kSoftDisc, m_shadowFirst,
                m_particleFirst - m_shadowFirst);
    glDisable(GL_POLYGON_OFFSET_FILL);
    for (const DrawBatch& batch : m_queue.TransparentBatches()) DrawMeshBatch(batch);
    DrawBlended(PrimitiveMesh(PrimitiveKind::Quad), kSoftDisc, m_particleFirst,
                static_cast<std::uint32_t>(m_frameInstances.size()) - m_particleFirst);
    glDepthMask(GL_TRUE);
    // Keeps later buffer and attribute calls from changing the last mesh's vertex array.
    glBindVertexArray(0);
}

void Renderer::DrawSky(const RenderSettings& settings, const QualityLevelSettings& quality,
                       const glm::mat4& worldFromClip, const glm::vec3& eye) {
    if (!settings.skyGradient || !quality.skyGradient) return;
    // At the far plane, behind everything already drawn.
    glEnable(GL_DEPTH_TEST);
    // The depth buffer was cleared to 1.0, which is also the far plane's depth. GL_LESS would
    // reject the sky there; GL_LEQUAL passes it just where nothing nearer was drawn.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    m_skyProgram->Use();
    glUniform3fv(m_skyTop, 1, &settings.skyTopColor[0]);
    glUniform3fv(m_skyBottom, 1, &settings.skyBottomColor[0]);
    glUniformMatrix4fv(m_skyWorldFromClip, 1, GL_FALSE, &worldFromClip[0][0]);
    glUniform3fv(m_skyEye, 1, &eye[0]);
    glUniform1f(m_skyBlendHeight, std::max(settings.skyBlendHeight, 0.001f));
    glBindVertexArray(m_emptyVao);
    // No vertex buffers are bound, so the three corners can differ only by gl_VertexID.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_stats.drawCalls;
    // SetBlendedState doesn't touch culling, so it has to be restored here for the blended pass.
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

void Renderer::UseMaterial(const Material& material) {
    const gl::Texture* texture =
        material.mainTexture.empty() ? nullptr : m_textures->MaterialTexture(material.mainTexture);
    // The colour isn't passed on here because it travels with each instance, which lets materials
    // that differ only in colour share a batch.
    m_scenePrograms->Use(!material.unlit, texture != nullptr, material.emission);
    if (texture != nullptr) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture->Id());
    }
}

void Renderer::DrawMeshBatch(const DrawBatch& batch) {
    UseMaterial(*batch.material);
    const gl::GpuMesh& mesh = m_meshes->Get(batch.mesh);
    glBindVertexArray(mesh.vao);
    const GLsizei indexCount =
        batch.indexCount > 0 ? static_cast<GLsizei>(batch.indexCount) : mesh.indexCount;
    // With an element buffer bound, GL reads this pointer as a byte offset: index 300 is byte
    // 1200.
    const void* firstIndex =
        reinterpret_cast<const void*>(std::uintptr_t{batch.firstIndex} * sizeof(std::uint32_t));
    m_stats.triangles += indexCount / 3 * static_cast<int>(batch.count);
    if (m_options.instancing) {
        // OpenGL 3.3 has no draw call that takes a first instance, so the instance attributes are
        // pointed at the batch's first record instead.
        mesh.BindInstances(m_instanceStream->Buffer(), batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, firstIndex,
                                static_cast<GLsizei>(batch.count));
        ++m_stats.drawCalls;
        return;
    }
    for (std::uint32_t i = 0; i < batch.count; ++i) {
        // Still an instanced draw, of one copy, so the same shaders and attributes serve both
        // paths.
        mesh.BindInstances(m_instanceStream->Buffer(), batch.first + i);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, firstIndex, 1);
        ++m_stats.drawCalls;
    }
}

void Renderer::DrawBlended(const std::shared_ptr<const Mesh>& mesh, const Material& material,
                           std::uint32_t first, std::uint32_t count) {
    // The batch keeps a bare pointer to the material, which only has to last for this call. Its
    // index count stays 0, so the whole mesh is drawn.
    if (count > 0) DrawMeshBatch({mesh, &material, first, count, 0.0f});
}

Bitmap Renderer::ReadPixels(glm::ivec2 size) const {
    Bitmap image(size.x, size.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Writes size.x * size.y * 4 bytes, so the image must have been made with the same size.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    image.FlipRows();  // GL's rows run up from the bottom
    return image;
}

bool Renderer::SaveScreenshot(const std::string& path, glm::ivec2 size) const {
    return ReadPixels(size).SavePng(path);
}

void Renderer::Finish() const {
    glFinish();
}

}  // namespace engine
