/*
 * Gives UI tests a scene whose layout and pointer input are driven by hand. The Add helpers create
 * a child under the parent's transform and return the new component, which can serve as parent for
 * the next call. Press, Move and Release each queue one input event and then run a frame, so a
 * test can check the effect right after the call.
 */
#pragma once

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

// A 1080 x 1920 screen (one canvas pixel per screen pixel) with an event system,
// one screen-space canvas and scripted pointer input.
struct UiFixture : ::testing::Test {
    // Members are initialised in this order, and both `events` and `canvas` create objects in the
    // scene, so it has to come first.
    engine::Scene scene;
    engine::QueuedInputSource input;
    engine::EventSystem& events = scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    engine::Canvas& canvas = MakeCanvas("Canvas");

    UiFixture() {
        scene.SetScreenSize({1080, 1920});
        scene.GetInput().SetSource(&input);
    }

    engine::Canvas& MakeCanvas(const std::string& name, int sortOrder = 0) {
        auto& c = scene.CreateObject(name).AddComponent<engine::Canvas>();
        c.sortOrder = sortOrder;
        return c;
    }

    // An image pinned at the centre of its parent, offset by `position`.
    engine::Image& AddImage(const std::string& name, engine::UiBehaviour& parent, glm::vec2 size,
                            glm::vec2 position = {0.0f, 0.0f}) {
        auto& object = scene.CreateObject(name, &parent.GetTransform());
        // The rect is added and pinned before the graphic, so the image never exists without its
        // placement.
        object.AddComponent<engine::RectTransform>().Pin({0.5f, 0.5f}, size, position);
        return object.AddComponent<engine::Image>();
    }

    engine::Text& AddText(const std::string& name, engine::UiBehaviour& parent, glm::vec2 size) {
        auto& object = scene.CreateObject(name, &parent.GetTransform());
        object.AddComponent<engine::RectTransform>().Pin({0.5f, 0.5f}, size);
        return object.AddComponent<engine::Text>();
    }

    engine::Button& AddButton(const std::string& name, engine::UiBehaviour& parent, glm::vec2 size,
                              glm::vec2 position = {0.0f, 0.0f}) {
        // The button joins the image on the same object, so both share one rect.
        return AddImage(name, parent, size, position).Object().AddComponent<engine::Button>();
    }

    // Canvas coordinates relative to the screen centre, as pixels.
    static glm::vec2 At(glm::vec2 fromCentre) { return glm::vec2(540.0f, 960.0f) + fromCentre; }

    void Frame() { scene.Frame(0.02f); }
    void Press(glm::vec2 pixel) {
        input.Press(pixel);
        Frame();
    }
    void Move(glm::vec2 pixel) {
        input.Move(pixel);
        Frame();
    }
    void Release() {
        input.Release();
        Frame();
    }
    // Press and release fall into separate frames, so a tap takes two.
    void Tap(glm::vec2 pixel) {
        Press(pixel);
        Release();
    }
};
