/*
 * Records every frame's time and, while shown, draws the timings, the renderer's counts and the
 * editable values through Dear ImGui. The constructor creates the ImGui context, then starts the
 * SDL and OpenGL backends, and installs the event hook once both are up. The hook flips m_visible
 * and feeds ImGui its input; Draw reads that flag and builds the panel from the input gathered
 * since the last frame. Values are fetched through their getters each frame and written back
 * through their setters on a change, so a half-typed string needs a draft to survive between
 * frames.
 */
#include "engine/render/DebugOverlay.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/Window.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// At 60 frames per second, 240 entries cover the last 4 seconds.
constexpr std::size_t kGraphFrames = 240;

// Touches count as pointer events, so a finger on the panel is withheld from the game under the
// same WantCaptureMouse flag as the mouse.
bool IsPointerEvent(const SDL_Event& e) {
    return e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION ||
           e.type == SDL_MOUSEWHEEL || e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP ||
           e.type == SDL_FINGERMOTION;
}

bool IsKeyEvent(const SDL_Event& e) {
    return e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT;
}

}  // namespace

DebugOverlay::DebugOverlay(Window& window) : m_window(&window), m_frameMs(kGraphFrames, 0.0f) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini next to the game
    ImGui::StyleColorsDark();
    // The && skips the OpenGL backend when the SDL one fails. With m_ready false no hook is
    // installed, and Draw still records times but returns before it touches ImGui.
    m_ready = ImGui_ImplSDL2_InitForOpenGL(window.Native(), window.GlContext()) &&
              ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!m_ready) {
        Log::Error("The debug overlay cannot start ImGui");
        return;
    }
    window.SetEventHook([this](const SDL_Event& event) {
        if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_F1) {
            // Holding the key sends repeated presses; counting them would make the panel flicker.
            if (event.type == SDL_KEYDOWN && event.key.repeat == 0) m_visible = !m_visible;
            // Press and release are both consumed, so the game does not see half a keystroke.
            return true;
        }
        if (!m_visible) return false;
        ImGui_ImplSDL2_ProcessEvent(&event);
        // ImGui works these flags out when a frame begins, so the answer reflects the panel as
        // last drawn. An event is withheld only if its own kind is wanted: typing in a field does
        // not block the mouse.
        const ImGuiIO& io = ImGui::GetIO();
        return (io.WantCaptureMouse && IsPointerEvent(event)) ||
               (io.WantCaptureKeyboard && IsKeyEvent(event));
    });
}

DebugOverlay::~DebugOverlay() {
    // The hook captured this, so it has to go before the object does.
    m_window->SetEventHook(nullptr);
    // The backends keep their state in the ImGui context and must shut down before it is
    // destroyed.
    if (m_ready) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext();
}

void DebugOverlay::Draw(float frameSeconds, const RenderStats& stats) {
    // Runs before the visibility test, so the graph already has its history when the panel is
    // opened.
    m_frameMs[m_next] = frameSeconds * 1000.0f;
    // After this step m_next is the oldest slot, the next to be overwritten: from 239 it wraps to
    // 0.
    m_next = (m_next + 1) % m_frameMs.size();
    m_recorded = std::min(m_recorded + 1, m_frameMs.size());
    if (!m_ready || !m_visible) return;

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 360), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    if (ImGui::Begin("Debug (F1)")) {
        // Until the ring has filled, its unwritten slots are zeros: leave them out of the average.
        const float average = std::accumulate(m_frameMs.begin(), m_frameMs.end(), 0.0f) / m_recorded;
        const float worst = *std::max_element(m_frameMs.begin(), m_frameMs.end());
        const std::string caption = fmt::format("{:.2f} ms  {:.0f} fps  worst {:.1f} ms", average,
                                                average > 0.0f ? 1000.0f / average : 0.0f, worst);
        // Passing m_next as the offset makes the plot start at the oldest frame and end at the
        // newest. The scale reaches at least 33.3 ms, so ordinary jitter stays small and 16.7 ms
        // sits at half height; a slower frame stretches it.
        ImGui::PlotLines("##frames", m_frameMs.data(), static_cast<int>(m_frameMs.size()),
                         static_cast<int>(m_next), caption.c_str(), 0.0f, std::max(33.3f, worst),
                         ImVec2(ImGui::GetContentRegionAvail().x, 80));
        ImGui::Text("draw calls %d  batches %d  objects %d  shadows %d", stats.drawCalls, stats.batches,
                    stats.instances, stats.shadows);
        if (!m_values.empty() && ImGui::CollapsingHeader("Values", ImGuiTreeNodeFlags_DefaultOpen))
            DrawValues();
    }
    // ImGui wants End after every Begin, even one that returned false for a collapsed window.
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugOverlay::DrawValues() {
    // Fields on the left half, names after them.
    ImGui::PushItemWidth(ImGui::GetContentRegionAvail().x * 0.45f);
    for (const EditableValue& value : m_values) {
        if (!value.get) continue;
        EditableScalar current = value.get();
        bool changed = false;
        ImGui::PushID(value.name.c_str());
        // get_if points into the local copy, so the widget edits `current` and the real value
        // changes only through set.
        if (auto* b = std::get_if<bool>(&current)) {
            changed = ImGui::Checkbox(value.name.c_str(), b);
        } else if (auto* i = std::get_if<int>(&current)) {
            changed = ImGui::InputInt(value.name.c_str(), i);
        } else if (auto* f = std::get_if<float>(&current)) {
            changed = ImGui::InputFloat(value.name.c_str(), f, 0.1f, 1.0f, "%.3f");
        } else if (auto* s = std::get_if<std::string>(&current)) {
            // Typing goes to a draft, applied when the field is left.
            auto draft = m_drafts.find(value.name);
            // get() still returns the old text while the user types, so the draft replaces it
            // before the field is drawn.
            if (draft != m_drafts.end()) *s = draft->second;
            ImGui::InputText(value.name.c_str(), s);
            // True in the one frame where an edited field loses focus. `s` then holds the finished
            // text, which is applied below although the draft is erased first.
            changed = ImGui::IsItemDeactivatedAfterEdit();
            if (ImGui::IsItemActive()) {
                m_drafts[value.name] = *s;
            } else if (draft != m_drafts.end()) {
                m_drafts.erase(draft);
            }
        }
        ImGui::PopID();
        // Without a setter the edit is dropped, and the next frame shows what get() returns.
        if (changed && value.set) value.set(current);
    }
    ImGui::PopItemWidth();
}

}  // namespace engine
