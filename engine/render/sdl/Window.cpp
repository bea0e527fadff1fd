#include "engine/render/sdl/Window.h"

#include "engine/core/Log.h"
#include "engine/render/sdl/DriverCodePages.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

// Video start-up loads the GL driver, and shutting video down unloads it again with memory it
// never frees; unloaded, that memory shows as leaks of an unknown module. Every library loaded by
// then stays to process end instead, where what the driver keeps is still its own.
void KeepLoadedLibrariesToTheEnd() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// The software driver keeps textures and buffers in malloc'd blocks of megabytes. By default glibc
// raises its mmap threshold to the size of each such block freed, after which they come from the
// heap and are never given back: over minutes of screens the heap grew by 30 MB. A fixed threshold
// keeps them mapped and returned when freed. MALLOC_MMAP_THRESHOLD_, when set, still decides.
void KeepLargeBlocksMapped() {
#ifdef __GLIBC__
    if (std::getenv("MALLOC_MMAP_THRESHOLD_") == nullptr) mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    // The driver is chosen when video starts; a process that had another one restarts it.
    const char* wanted = options.offscreen ? "offscreen" : nullptr;
    const char* current = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (current != nullptr && options.offscreen != (std::string_view(current) == "offscreen")) {
        Log::Error("Cannot open an {} window while a {} one is open",
                   options.offscreen ? "offscreen" : "visible", current);
        return nullptr;
    }
    if (wanted != nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wanted);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // back to SDL_VIDEODRIVER or the platform's own
    }
    KeepLargeBlocksMapped();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("SDL video does not start: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    std::unique_ptr<Window> window(new Window());
    window->m_offscreen = options.offscreen;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    for (int samples : {options.multisamples, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, std::max(samples, 0));
        window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
        if (window->m_window != nullptr) window->m_context = SDL_GL_CreateContext(window->m_window);
        if (window->m_context != nullptr) break;
        if (samples == 0) break;
        Log::Warning("No {}x antialiasing ({}); drawing without", samples, SDL_GetError());
        if (window->m_window != nullptr) SDL_DestroyWindow(window->m_window);
        window->m_window = nullptr;
    }
    if (window->m_window == nullptr) {
        Log::Error("Cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (window->m_context == nullptr) {
        Log::Error("No OpenGL 3.3 core context: {}", SDL_GetError());
        return nullptr;  // the destructor closes the window
    }
    window->SetVSync(options.vsync && !options.offscreen);
    KeepLoadedLibrariesToTheEnd();
    ReleaseDriverCodePages();  // what loading the driver touched
    return window;
}

Window::~Window() {
    m_upkeep.Wait();
    if (m_frameFence != nullptr) glDeleteSync(static_cast<GLsync>(m_frameFence));
    if (m_context != nullptr) SDL_GL_DeleteContext(m_context);
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

glm::ivec2 Window::PixelSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return {w, h};
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(m_window, m_context);
}

bool Window::SetVSync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(m_window);
    // The first frame compiles most of the shaders a run needs; later ones compile a few more.
    if (++m_swaps == 1) ReleaseDriverCodePages();
    m_upkeep.AfterSwap();
    if (!m_offscreen) return;
    // Nothing paces an offscreen surface: unfenced, the driver queues frame after frame (memory
    // grows with the run, then stalls). Each frame waits for the one before it to finish.
    if (m_frameFence != nullptr) {
        GLsync previous = static_cast<GLsync>(m_frameFence);
        glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(previous);
    }
    m_frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void Window::PumpEvents(const WindowCallbacks& callbacks) {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (m_hook && m_hook(event)) continue;
        if (event.type == SDL_QUIT) {
            if (callbacks.onQuit) callbacks.onQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST: {
                    const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    if (!focused) m_input.ReleasePointer();
                    if (callbacks.onFocusChanged) callbacks.onFocusChanged(focused);
                    break;
                }
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    SDL_GetWindowSize(m_window, &w, &h);
                    if (callbacks.onResized) callbacks.onResized(PixelSize());
                    break;
                default:
                    break;
            }
        } else {
            m_input.Translate(event, glm::ivec2(w, h), PixelSize());
        }
    }
}

}  // namespace engine
