#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Sequence.h"
#include "game/leaderboard/LeaderboardNamesData.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Preferences;
class RectTransform;
class ScrollRect;
class SceneObject;
}  // namespace engine

namespace game {

class LocalLbElement;

// A leaderboard of generated rivals: nothing online. The stored best rank improves at every showing
// and the player's row counts its rank down while the list scrolls to the top.
class LocalLeaderboard : public engine::Component {
  public:
    static constexpr int kRows = 38;
    static constexpr int kPlayerRow = 3;
    static constexpr std::size_t kNameLimit = 20;
    static constexpr const char* kDefaultName = "YOU";

    std::shared_ptr<const LeaderboardNamesData> names;
    engine::RectTransform* gridRect = nullptr;
    // Builds one row under the grid: the row template.
    std::function<LocalLbElement&(engine::Transform& parent)> localElementPrefab;
    engine::SceneObject* leaderboardBase = nullptr;
    LocalLbElement* playersElement = nullptr;
    std::vector<std::string> countrySprites;
    engine::ScrollRect* scrollRect = nullptr;
    engine::Button* closeButon = nullptr;
    std::vector<LocalLbElement*> localLbElements;
    float scrollAnimDuration = 2.0f;
    int randomPlayerMaxRank = 30000;
    int randomPlayerMinRank = 29000;
    static LocalLeaderboard* instance;

    void OnCreate() override;
    void OnDestroy() override;

    void Open(int score);
    void Close();
    int GetMaxPlayerRank();

    bool IsShown() const { return m_shown; }
    // The player's row's rank at the last opening; -1 before the first.
    int PlayerRank() const { return m_playerRank; }
    std::string PlayerName() const;

    // What a typed name may hold: at most kNameLimit characters, no control characters.
    static std::string CleanName(const std::string& typed);

  private:
    engine::Preferences& Prefs() const;
    void GenerateRows();
    void AnimateRank(int rank);
    void ScaleIn();
    engine::Sequence PulsePlayerRow();

    glm::vec3 cachedPlayerElementScale{1.0f};
    glm::vec3 cachedBaseScale{1.0f};
    engine::SequenceHandle playerElementRoutine;
    engine::Subscription m_close, m_nameChanged;
    bool m_shown = false;
    int m_score = 0;
    int m_playerRank = -1;
};

}  // namespace game
