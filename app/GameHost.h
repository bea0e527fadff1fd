#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {
class Scene;
class QueuedInputSource;
}  // namespace engine

namespace app {

class StateDump;

enum class RewardedAdOutcome { Finished, Skipped, Failed, Unavailable };

// The built-in player of --autoplay.
class Autoplayer {
  public:
    virtual ~Autoplayer() = default;
    // Before every frame: looks at the scene and pushes what a player's finger would do.
    virtual void BeforeFrame(engine::Scene& scene, engine::QueuedInputSource& finger) = 0;
};

// The game as the executable runs it. The frame loop, the script and the state dump reach the game only
// through this, so the game side plugs in its scene, dump keys, built-in player and services by
// implementing it. The loop owns the host for the whole run.
class GameHost {
  public:
    virtual ~GameHost() = default;

    virtual engine::Scene& GetScene() = 0;

    // Once, before the first frame: the game's dump keys, in place of the neutral ones.
    virtual void AddStateKeys(StateDump& /*dump*/) {}
    // Null when the game has no built-in player.
    virtual Autoplayer* GetAutoplayer() { return nullptr; }

    // Press and release on the active, interactable widget of that name; false when there is none.
    virtual bool ClickWidget(std::string_view name);
    // A remote configuration value changed while the game runs.
    virtual void SetRemoteValue(const std::string& key, const nlohmann::json& value);
    // How the next rewarded ads end, and whether interstitials are ready, as the ad network would say.
    virtual void SetRewardedAdOutcome(RewardedAdOutcome outcome);
    virtual void SetInterstitialReady(bool ready);
};

}  // namespace app
