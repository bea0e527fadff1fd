/*
 * Draws the run in a window or offscreen, and saves recordings and screenshots. Open creates the
 * window; Attach lends its input to the scene before the first frame and Detach takes it back
 * after the last. For each frame PumpEvents passes on focus, size and quit, then Present draws,
 * records, adds the overlay and swaps, returning what that cost.
 */
#include "app/Presenter.h"

#include "app/RunOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/ui/EventSystem.h"
#include "host/GameHost.h"

#include <fmt/format.h>

namespace app {

std::unique_ptr<Presenter> Presenter::Open(const RunOptions& options) {
    engine::WindowOptions windowOptions;
    windowOptions.size = options.screen;
    windowOptions.offscreen = options.offscreen;
    windowOptions.vsync = !options.offscreen;
    auto window = engine::Window::Create(windowOptions);
    if (!window) return nullptr;
    return std::unique_ptr<Presenter>(new Presenter(std::move(window), options.recordDir));
}

Presenter::Presenter(std::unique_ptr<engine::Window> window, std::filesystem::path recordDir)
    : m_window(std::move(window)),
      m_renderer(std::make_unique<engine::Renderer>()),
      m_recordDir(std::move(recordDir)) {
    m_vsync = !m_window->IsOffscreen();  // as the window was opened
    // Offscreen runs have no overlay, so later uses test for null.
    if (!m_window->IsOffscreen()) m_overlay = std::make_unique<engine::DebugOverlay>(*m_window);
    if (!m_recordDir.empty()) {
        std::error_code ec;
        // The error is not examined here; a folder that could not be made shows up as the first
        // failed save in Present, which stops the recording.
        std::filesystem::create_directories(m_recordDir, ec);
    }
}

Presenter::~Presenter() = default;

void Presenter::Attach(engine::Scene& scene, host::GameHost& host) {
    scene.GetInput().AddSource(m_window->Input());
    // The window's real pixel size replaces the one asked for in the options.
    scene.SetScreenSize(m_window->PixelSize());
    host.AddPictures(m_renderer->Bitmaps());
    if (m_overlay) m_overlay->SetValues(host.OverlayValues());
    // Comes after AddPictures, so that the sizes of the game's pictures are there to export. A
    // scene may have no event system.
    if (engine::EventSystem* events = engine::EventSystem::Current(scene)) {
        m_renderer->Bitmaps().ExportSizes(events->Sprites());
    }
}

void Presenter::Detach(engine::Scene& scene) {
    scene.GetInput().RemoveSource(m_window->Input());
}

bool Presenter::PumpEvents(engine::Scene& scene, const std::function<void(bool)>& onFocus) {
    m_window->PumpEvents(engine::WindowCallbacks{
        [&scene, &onFocus](bool focused) {
            if (onFocus) onFocus(focused);
            scene.SendApplicationFocus(focused);
        },
        [&scene](glm::ivec2 size) { scene.SetScreenSize(size); },
        [this] { m_quit = true; },
    });
    return !m_quit;
}

// Calls the window only when the wanted state changes. A scene without RenderSettings gets
// vertical sync, and an offscreen window does not.
void Presenter::FollowVSync(engine::Scene& scene) {
    const engine::RenderSettings* settings = engine::RenderSettings::Current(scene);
    const bool wanted = !m_window->IsOffscreen() && (!settings || settings->vSyncCount > 0);
    if (wanted == m_vsync) return;
    // Stored before the attempt, so a refused change is warned about once and not every frame.
    m_vsync = wanted;
    if (!m_window->SetVSync(wanted))
        engine::Log::Warning("Vertical sync cannot be turned {}", wanted ? "on" : "off");
}

FrameTimes Presenter::Present(engine::Scene& scene, float frameSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    m_window->MakeCurrent();  // a process may hold other windows (the benchmarks do)
    FollowVSync(scene);
    const glm::ivec2 size = m_window->PixelSize();
    m_renderer->Render(scene, size);
    if (!m_recordDir.empty()) {
        // Six digits with leading zeros keep the files in order by name: 12 gives
        // frame_000012.png.
        const auto file = m_recordDir / fmt::format("frame_{:06d}.png", m_recorded++);
        if (!m_renderer->SaveScreenshot(file.string(), size)) {
            engine::Log::Error("Recording stopped: '{}' cannot be written", file.string());
            // An empty folder is what turns recording off; the run itself goes on.
            m_recordDir.clear();
        }
    }
    // Saving the recorded picture counts as render time. The overlay is drawn after it, so it
    // stays out of recordings and counts as present time.
    const Clock::time_point drawn = Clock::now();
    if (m_overlay) m_overlay->Draw(frameSeconds, m_renderer->Stats());
    m_window->SwapBuffers();
    FrameTimes times;
    times.render = std::chrono::duration<double>(drawn - start).count();
    times.present = std::chrono::duration<double>(Clock::now() - drawn).count();
    return times;
}

// Renders the scene afresh instead of reading back the shown frame, so the overlay is not in the
// picture. Nothing is swapped, and a folder that cannot be made ends as a failed save.
bool Presenter::Screenshot(engine::Scene& scene, const std::filesystem::path& file) {
    const glm::ivec2 size = m_window->PixelSize();
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    m_window->MakeCurrent();
    m_renderer->Render(scene, size);
    return m_renderer->SaveScreenshot(file.string(), size);
}

}  // namespace app
