/*
 * Drives a state machine whose states are the child objects of its own object. Changing state
 * deactivates the old child before it activates the new one, and a component on each child logs
 * both events, so the log shows the order.
 */
#include "engine/core/Scene.h"
#include "engine/fsm/StateMachine.h"

#include <gtest/gtest.h>

namespace {

struct Journal : engine::Component {
    // Must be set before the object is first activated, because OnEnable uses it unchecked.
    std::vector<std::string>* log = nullptr;
    void OnEnable() override { log->push_back("enter " + Object().Name()); }
    void OnDisable() override { log->push_back("exit " + Object().Name()); }
};

TEST(StateMachine, EnablesTheChosenChildAndLeavesTheOthersFirst) {
    std::vector<std::string> log;
    engine::Scene scene;
    auto& root = scene.CreateObject("menu");
    auto& machine = root.AddComponent<engine::StateMachine>();
    for (const char* name : {"start", "game", "end"}) {
        // Created inactive, so that adding the Journal doesn't fire OnEnable while log is still
        // null.
        auto& state = scene.CreateObject(name, &root.GetTransform(), false);
        state.AddComponent<Journal>().log = &log;
    }
    machine.SetState("start");
    // States can be chosen by name or by child index; 2 is "end".
    machine.SetState(2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter start", "exit start", "enter end"}));
    EXPECT_EQ(machine.CurrentIndex(), 2);
    machine.SetState(2);
    EXPECT_EQ(log.size(), 3u) << "entering the current state again changes nothing";
    machine.ExitAll();
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(log.back(), "exit end");
}

}  // namespace
