/*
 * Runs a whole game session headless so that benchmarks can step it one frame at a time. The
 * constructor sets the options and remote values, then builds the session and hooks in a queued
 * finger, which the built-in player fills before each scene frame. A finish-line event sets a flag
 * that stays set for the life of the run. Separate helpers write a synthetic level to disk and
 * reduce frame times to a percentile.
 */
#include "bench/GameRun.h"

#include "app/FrameStats.h"
#include "common/RoadLevel.h"
#include "content/RunnerGame.h"
#include "game/collectables/CollectableType.h"
#include "game/flow/GameManager.h"
#include "game/player/Carrier.h"
#include "game/player/Character.h"
#include "game/player/PlayerTrigger.h"
#include "host/Autoplayer.h"

#include <fstream>

namespace bench {

GameRun::GameRun(const std::string& levelIds, const std::filesystem::path& levelsDir, glm::ivec2 screen,
                 const nlohmann::json& remote) {
    m_options.headless = true;
    m_options.screen = screen;
    m_options.seed = 5;
    m_options.game.levelsDir = levelsDir;
    auto services = engine::Services::Recording();
    services->Remote().Set("level_IDs_2.7", levelIds);
    for (const auto& [key, value] : remote.items()) services->Remote().Set(key, value);
    // The session takes over the services here, so the remote values have to be in place before
    // this line.
    m_session = std::make_unique<app::GameSession>(m_options, std::move(services), content::BuildRunnerGame);
    Scene().GetInput().AddSource(m_finger);
    m_finish = game::PlayerTrigger::OnFinishLineReached().Add([this] { m_finished = true; });
}

GameRun::~GameRun() {
    // m_finger is declared after m_session and so is destroyed before it; the scene must let go of
    // it first.
    Scene().GetInput().RemoveSource(m_finger);
}

double GameRun::Frame() {
    if (host::Autoplayer* player = Host().GetAutoplayer()) player->BeforeFrame(Scene(), m_finger);
    // The clock starts after the player's turn, so its steering isn't counted in the frame.
    const auto start = std::chrono::steady_clock::now();
    Scene().Frame(m_options.FrameTime());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool GameRun::PlayUntilRunning(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (game::GameManager::State() == game::GameState::Ingame) return true;
        Frame();
    }
    return game::GameManager::State() == game::GameState::Ingame;
}

void GameRun::FillCarriers() {
    constexpr int kFull = game::Carrier::kMaxCubes * 10;
    Scene().Index<game::Character>().ForEach([](game::Character& character) {
        if (character.money < kFull) character.IncreaseMoney(kFull - character.money);
    });
}

std::filesystem::path WriteCrowdedLevel(int objects, int station) {
    using game::CollectableType;
    struct Kind {
        int prefab;
        CollectableType type;
    };
    // Guards, safes, bags, money, civilians and boxes, as the levels mix them.
    const Kind kinds[] = {{10, CollectableType::guard},  {11, CollectableType::bankcase},
                          {12, CollectableType::bag},    {16, CollectableType::money},
                          {102, CollectableType::civil}, {14, CollectableType::boxobstacle}};
    // Clear road either side of a station, so the couple comes to it running and leaves it so.
    constexpr float kStationGap = 12.0f;
    nlohmann::json records = nlohmann::json::array();
    float z = 14.0f;
    for (int i = 0; i < objects; ++i) {
        // Rounds half the count down to a whole row of three: for 100 objects, 50 becomes 48.
        // Sixteen rows then put z at 33.2, the station at 45.2 and the next row at 57.2.
        if (station != 0 && i == objects / 2 / 3 * 3) {
            records.push_back(testlevel::Placed(station, 0.0f, z + kStationGap));
            z += 2.0f * kStationGap;
        }
        const Kind& kind = kinds[i % std::size(kinds)];
        const float x = static_cast<float>(i % 3 - 1) * 2.0f;
        records.push_back(testlevel::Placed(kind.prefab, x, z, static_cast<int>(kind.type)));
        if (i % 3 == 2) z += 1.2f;
    }
    const float length = z + 1.2f + 30.0f;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("couple-runner-bench-" + std::to_string(objects) + "-" + std::to_string(station));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is written out before
    // the folder is returned.
    std::ofstream(folder / "level_1.json") << testlevel::StraightLevel(std::move(records), length).dump();
    return folder;
}

double P99Ms(std::vector<double> seconds) {
    return app::Percentile(std::move(seconds), 99) * 1000.0;
}

}  // namespace bench
