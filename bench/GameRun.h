#pragma once

#include "app/GameSession.h"
#include "app/RunOptions.h"

#include "engine/core/Event.h"
#include "engine/input/Input.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bench {

// The RunnerGame built the way the executable builds it (in-memory services), played by the
// built-in player at a fixed 60 fps, for benchmarks of whole runs and frames.
class GameRun {
  public:
    // `levelIds` as the remote "level_IDs_2.7" list; `levelsDir` empty for the shipped levels.
    // `remote` values are set before the game starts.
    explicit GameRun(const std::string& levelIds, const std::filesystem::path& levelsDir = {},
                     glm::ivec2 screen = {540, 960}, const nlohmann::json& remote = nlohmann::json::object());
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    ~GameRun();

    // One frame: the built-in player, then the scene's frame. Returns the frame's wall seconds.
    double Frame();
    // Frames until the couple runs (or `maxFrames` pass); false when it never did.
    bool PlayUntilRunning(int maxFrames = 600);
    bool FinishReached() const { return m_finished; }
    // Gives each of the couple the money of a full stack, the way pick-ups do, as far as it
    // has less.
    void FillCarriers();

    engine::Scene& Scene() { return m_session->GetScene(); }
    host::GameHost& Host() { return m_session->GetHost(); }
    const app::RunOptions& Options() const { return m_options; }

  private:
    app::RunOptions m_options;
    std::unique_ptr<app::GameSession> m_session;
    engine::QueuedInputSource m_finger;
    bool m_finished = false;
    engine::Subscription m_finish;
};

// Writes level 1 on a straight road with `objects` road objects of the usual kinds into a fresh
// folder under the temporary directory and returns the folder. A `station` template, when given,
// stands halfway, in a clear stretch of road between the two halves of the objects.
std::filesystem::path WriteCrowdedLevel(int objects, int station = 0);

// Milliseconds of the nearest-rank 99th percentile.
double P99Ms(std::vector<double> seconds);

}  // namespace bench
