#pragma once

#include "app/StateCondition.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

// How a scripted rewarded ad ends; `Unavailable` means no ad can be shown at all.
enum class RewardedAdOutcome { Finished, Skipped, Failed, Unavailable };

// The commands of an input script. Times are seconds of frame time; positions are screen pixels, y up
// from the lower left.
namespace script {
struct Wait {
    double seconds = 0.0;
};
struct Frames {
    std::int64_t count = 0;
};
struct Press {
    glm::vec2 position{0.0f};
};
struct Move {
    glm::vec2 position{0.0f};
};
struct Release {
    std::optional<glm::vec2> position;  // empty: where the finger last was
};
// A press, the given frames of moves towards `to`, then the release; a tap is a drag of no time.
struct Drag {
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    double seconds = 0.0;
};
struct Click {
    std::string widget;
};
struct Key {
    std::string name;  // upper case, as the input names keys
};
// One half of a key press, for input that holds keys across frames.
struct KeyChange {
    std::string name;
    bool down = false;
};
// The frame time of the next frame only, where a recorded frame did not take the fixed one.
struct Step {
    float seconds = 0.0f;
};
struct Focus {
    bool gained = false;
};
struct Remote {
    std::string key;
    nlohmann::json value;
};
struct RewardedAd {
    RewardedAdOutcome outcome = RewardedAdOutcome::Finished;
};
struct InterstitialAd {
    bool ready = false;
};
struct Screenshot {
    std::string file;  // ends in .png
};
struct Dump {
    std::filesystem::path file;
};
struct Until {
    StateCondition condition;
    double timeoutSeconds = 0.0;
};
}  // namespace script

using ScriptCommand =
    std::variant<script::Wait, script::Frames, script::Press, script::Move, script::Release, script::Drag,
                 script::Click, script::Key, script::KeyChange, script::Step, script::Focus, script::Remote,
                 script::RewardedAd, script::InterstitialAd, script::Screenshot, script::Dump, script::Until>;

struct ScriptLine {
    int number = 0;    // from 1
    std::string text;  // as written, for messages
    ScriptCommand command;
};

// One command a line; `#` starts a comment, blank lines are skipped:
//   wait SECONDS | frames N                 let time pass (frame time, whatever the time scale)
//   step SECONDS                            the next frame's time, instead of the fixed one
//   press X Y | move X Y | release [X Y]    the finger, in screen pixels with y up
//   tap X Y | drag X0 Y0 X1 Y1 SECONDS      a press and its release, with moves every frame between
//   click WIDGET | key NAME | keydown NAME | keyup NAME | focus lost|gained
//   remote KEY JSON | ads rewarded finished|skipped|failed|unavailable | ads interstitial ready|notready
//   screenshot NAME | dump FILE
//   until KEY OP VALUE [&& ...] TIMEOUT     wait for a condition on the state dump
struct Script {
    std::vector<ScriptLine> lines;

    // The first line that needs rendering (a screenshot), if any.
    const ScriptLine* FirstNeedingRendering() const;
};

// Fails naming the line number and the line when any line is bad.
engine::Result<Script> ParseScript(std::string_view text);
engine::Result<Script> LoadScript(const std::filesystem::path& file);

}  // namespace app
