/*
 * Builds SDL events by hand, passes them through the SDL input source and checks the engine events
 * that come out. The source turns mouse, first finger and keys into pointer and key events, with
 * positions in drawable pixels counted up from the bottom. It keeps state between calls, such as
 * which finger is the pointer, so the order of events within a test matters. The last test reads
 * the same source through a scene's input, frame by frame.
 */
#include "engine/core/Scene.h"
#include "engine/render/sdl/SdlInputSource.h"

#include <gtest/gtest.h>

#include <SDL_events.h>
#include <SDL_touch.h>

namespace {

using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

// SDL events built by hand: the translation needs no display.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    // SDL_Event is a union, so the type decides whether the motion or the button part is filled
    // in.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1 with y down.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

class RenderInput : public ::testing::Test {
  protected:
    // Polling takes the queued events away, so each call returns just what its own events
    // produced, while the held pointer carries over to the next call.
    std::vector<InputEvent> Feed(std::initializer_list<SDL_Event> events, glm::ivec2 window = {540, 960},
                                 glm::ivec2 pixels = {540, 960}) {
        for (const SDL_Event& e : events) source.Translate(e, window, pixels);
        std::vector<InputEvent> out;
        source.Poll(out);
        return out;
    }

    engine::SdlInputSource source;
};

TEST_F(RenderInput, MouseIsThePointerInPixelsWithYUp) {
    auto events = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEMOTION, 30, 960),
                        Mouse(SDL_MOUSEBUTTONUP, 30, 0)});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::PointerDown);
    // 960 - 20 = 940: y is flipped against the window's height.
    EXPECT_EQ(events[0].position, glm::vec2(10, 940));
    EXPECT_EQ(events[1].kind, Kind::PointerMove);
    EXPECT_EQ(events[1].position, glm::vec2(30, 0));
    EXPECT_EQ(events[2].kind, Kind::PointerUp);
    EXPECT_EQ(events[2].position, glm::vec2(30, 960));

    // A high-DPI window: window units scale to drawable pixels.
    events = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)}, {540, 960}, {1080, 1920});
    ASSERT_EQ(events.size(), 1u);
    // The scale is 2, so x is 20 and y is 1920 - 2 * 20 = 1880.
    EXPECT_EQ(events[0].position, glm::vec2(20, 1880));
}

TEST_F(RenderInput, OtherButtonsAndSdlsMouseCopiesOfTouchesAreIgnored) {
    // SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID; passing them on
    // would report a touch twice.
    EXPECT_TRUE(Feed({Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                      Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                      Mouse(SDL_MOUSEMOTION, 1, 1, 0, SDL_TOUCH_MOUSEID)})
                    .empty());
}

TEST_F(RenderInput, OnlyTheFirstFingerDownIsThePointer) {
    // Finger 8 goes down, moves and lifts while finger 7 is held, and none of it may show or end
    // finger 7's drag.
    auto events = Feed({Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),
                        Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
                        Finger(SDL_FINGERUP, 8, 0.8f, 0.8f), Finger(SDL_FINGERUP, 7, 0.5f, 1.0f)});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::PointerDown);
    // 0.25 * 540 = 135 across, and (1 - 0.25) * 960 = 720 up.
    EXPECT_EQ(events[0].position, glm::vec2(135, 720));
    EXPECT_EQ(events[1].kind, Kind::PointerMove);
    EXPECT_EQ(events[1].position, glm::vec2(270, 480));
    EXPECT_EQ(events[2].kind, Kind::PointerUp);
    EXPECT_EQ(events[2].position, glm::vec2(270, 0));

    // With the first finger gone, the next touch takes over.
    events = Feed({Finger(SDL_FINGERDOWN, 9, 0.0f, 0.0f)});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::PointerDown);
}

TEST_F(RenderInput, KeysByUpperCaseNameWithoutRepeats) {
    // Seven events go in and six come out: the second W down is flagged as a repeat.
    auto events = Feed({Key(SDL_KEYDOWN, SDLK_w), Key(SDL_KEYDOWN, SDLK_w, 1), Key(SDL_KEYUP, SDLK_w),
                        Key(SDL_KEYDOWN, SDLK_F1), Key(SDL_KEYDOWN, SDLK_ESCAPE),
                        Key(SDL_KEYDOWN, SDLK_SPACE), Key(SDL_KEYDOWN, SDLK_a)});
    std::vector<std::pair<Kind, std::string>> got;
    for (const InputEvent& e : events) got.emplace_back(e.kind, e.key);
    const std::vector<std::pair<Kind, std::string>> want{{Kind::KeyDown, "W"},     {Kind::KeyUp, "W"},
                                                         {Kind::KeyDown, "F1"},    {Kind::KeyDown, "ESCAPE"},
                                                         {Kind::KeyDown, "SPACE"}, {Kind::KeyDown, "A"}};
    EXPECT_EQ(got, want);
}

TEST_F(RenderInput, ReleasingOnFocusLossEndsTheDragForTheGame) {
    engine::Scene scene;
    scene.GetInput().SetSource(&source);
    // Translated directly and not through Feed, which would poll the event away before the scene's
    // input could sample it.
    source.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), {540, 960}, {540, 960});
    scene.GetInput().Sample();
    EXPECT_TRUE(scene.GetInput().Pointer().pressedThisFrame);

    source.ReleasePointer();
    scene.GetInput().Sample();
    EXPECT_TRUE(scene.GetInput().Pointer().releasedThisFrame);
    EXPECT_FALSE(scene.GetInput().Pointer().held);
    // The release carries the last known position: 960 - 100 = 860.
    EXPECT_EQ(scene.GetInput().Pointer().position, glm::vec2(100, 860));

    source.ReleasePointer();  // nothing held: nothing to end
    scene.GetInput().Sample();
    EXPECT_FALSE(scene.GetInput().Pointer().releasedThisFrame);
}

}  // namespace
