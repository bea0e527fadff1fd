/*
 * Runs a leaderboard whose rivals are made up at each opening. Open moves the stored rank on,
 * fills the rows from it, then starts the board's growth, the player row's pulse, the scroll and
 * the rank count-down together. Two preferences carry the ranks between openings: one for the
 * bottom row, one for the start of the player's count-down. OnCreate has to run first, since it
 * builds the rows and caches the scales that the animations return to.
 */
#include "game/leaderboard/LocalLeaderboard.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/leaderboard/LocalLbElement.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kNameKey = "LbPlayerName";
constexpr const char* kRankKey = "LbPlayerRank";
// Rank of the bottom row, not of the player, whose row sits 34 places higher.
constexpr const char* kMaxRankKey = "LbMaxPlayerRank";
constexpr const char* kTweenId = "LocalLeaderboard";
constexpr float kBoardScaleSeconds = 0.5f;

}  // namespace

LocalLeaderboard* LocalLeaderboard::instance = nullptr;

void LocalLeaderboard::OnCreate() {
    instance = this;
    if (gridRect && localElementPrefab) {
        for (int i = 0; i < kRows; ++i)
            localLbElements.push_back(&localElementPrefab(gridRect->GetTransform()));
    }
    // Read before any animation touches them, as the pulse and the opening return to these scales.
    if (playersElement) cachedPlayerElementScale = playersElement->GetTransform().LocalScale();
    if (leaderboardBase) cachedBaseScale = leaderboardBase->GetTransform().LocalScale();
    if (playersElement && playersElement->nameInputfield) {
        engine::InputField& input = *playersElement->nameInputfield;
        input.characterLimit = static_cast<int>(kNameLimit);
        m_nameChanged = input.onValueChanged.Add([this, &input](const std::string& typed) {
            const std::string clean = CleanName(typed);
            // Replaced without notifying, or the correction would call this handler again.
            if (clean != typed) input.SetTextWithoutNotify(clean);
            Prefs().SetString(kNameKey, clean);
        });
    }
    if (closeButon) m_close = closeButon->onClick.Add([this] { Close(); });
}

void LocalLeaderboard::OnDestroy() {
    // A newer board may have taken the pointer already, and then it must stay.
    if (instance == this) instance = nullptr;
    m_close.Reset();
    m_nameChanged.Reset();
}

engine::Preferences& LocalLeaderboard::Prefs() const {
    return GetScene().GetServices().Prefs();
}

std::string LocalLeaderboard::CleanName(const std::string& typed) {
    std::string clean;
    for (unsigned char c : typed) {
        if (c < 0x20 || c == 0x7f) continue;
        if (clean.size() == kNameLimit) break;
        clean.push_back(static_cast<char>(c));
    }
    return clean;
}

std::string LocalLeaderboard::PlayerName() const {
    return CleanName(Prefs().GetString(kNameKey, kDefaultName));
}

// Not a plain getter: each call after the first moves the stored rank on by 480 to 499 places. A
// stored 29500 with a draw of 490 becomes 29010. A result of 9 or less falls back by 100 to 1999:
// 495 minus 490 gives 5, which lands between 105 and 2004.
int LocalLeaderboard::GetMaxPlayerRank() {
    engine::Random& random = GetScene().GetRandom();
    const int stored = Prefs().GetInt(kMaxRankKey, -1);
    if (stored == -1) {
        const int first = random.IntExclusive(randomPlayerMinRank, randomPlayerMaxRank);
        Prefs().SetInt(kMaxRankKey, first);
        return first;
    }
    // Never below 1 before the fall-back offset, so a corrupt or tiny stored rank cannot go negative.
    const int improved = std::max(stored - random.IntInclusive(480, 499), 1);
    if (improved > 9) {
        Prefs().SetInt(kMaxRankKey, improved);
        return improved;
    }
    const int fallenBack = improved + random.IntInclusive(100, 1999);
    Prefs().SetInt(kMaxRankKey, fallenBack);
    return fallenBack;
}

// Ranks are dealt from the bottom row up, one less per row: a stored 29010 goes to row 37, the
// player's row 3 gets 28976 and row 0 gets 28973. The rank is held at 1, so with a small stored
// rank several upper rows share it.
void LocalLeaderboard::GenerateRows() {
    // Called for the value it stores, which is read back just below.
    GetMaxPlayerRank();
    engine::Random& random = GetScene().GetRandom();
    int rank = Prefs().GetInt(kMaxRankKey, 1);
    std::vector<std::string> drawn =
        names ? names->GetRandomNames(random, kRows) : std::vector<std::string>();
    // A short table repeats its names rather than leaving rows blank.
    while (names && !names->wholeNames.empty() && drawn.size() < static_cast<std::size_t>(kRows))
        drawn.push_back(names->GetRandomName(random));
    // With no names to draw from, this fills up with blank strings so the loop can index every
    // row.
    drawn.resize(kRows);
    for (int i = kRows - 1; i >= 0; --i) {
        LocalLbElementData row{std::max(rank, 1), drawn[static_cast<std::size_t>(i)], {}};
        if (!countrySprites.empty()) {
            row.country = countrySprites[static_cast<std::size_t>(
                random.IntExclusive(0, static_cast<int>(countrySprites.size())))];
        }
        if (i < static_cast<int>(localLbElements.size()))
            localLbElements[static_cast<std::size_t>(i)]->SetData(row);
        if (i == kPlayerRow && playersElement) {
            row.pname = PlayerName();
            m_playerRank = row.rank;
            playersElement->SetPlayersData(row, m_score);
        }
        rank -= 1;
    }
}

void LocalLeaderboard::Open(int score) {
    m_score = score;
    GenerateRows();
    if (scrollRect) {
        scrollRect->inputEnabled = false;
        scrollRect->SetVerticalNormalizedPosition(0.0f);
    }
    ScaleIn();
    // A reopening must not leave two pulses running on the same row.
    playerElementRoutine.Stop();
    if (playersElement) playerElementRoutine = StartSequence(PulsePlayerRow());
    m_shown = true;

    engine::TweenRegistry& tweens = GetScene().Tweens();
    engine::Handle<LocalLeaderboard> self(this);
    const int playerRank = m_playerRank;
    if (scrollRect) {
        engine::ScrollRect* scroll = scrollRect;
        engine::TweenValue<float>(
            tweens, [scroll] { return scroll->VerticalNormalizedPosition(); },
            [scroll](const float& v) { scroll->SetVerticalNormalizedPosition(v); }, 1.0f, scrollAnimDuration)
            .From(0.0f)
            .SetId(kTweenId)
            .SetTarget(this, Token())
            .OnComplete([self, playerRank] {
                if (!self) return;
                self->playerElementRoutine.Stop();
                // The pulse may have been stopped while the row was enlarged.
                if (self->playersElement)
                    self->playersElement->GetTransform().SetLocalScale(self->cachedPlayerElementScale);
                // Stored only when the scroll ends, after AnimateRank has read the previous rank
                // as its start.
                self->Prefs().SetInt(kRankKey, playerRank);
            });
    } else {
        Prefs().SetInt(kRankKey, playerRank);
    }
    AnimateRank(playerRank);
}

void LocalLeaderboard::AnimateRank(int rank) {
    if (!playersElement) return;
    // With no rank stored yet, the count starts 200 places lower: 28976 is reached from 29176.
    if (Prefs().GetInt(kRankKey, -1) == -1) Prefs().SetInt(kRankKey, rank + 200);
    const int from = Prefs().GetInt(kRankKey, rank);
    LocalLbElement* row = playersElement;
    row->ShowRank(from);
    engine::TweenValue<int>(
        GetScene().Tweens(), [from] { return from; }, [row](const int& v) { row->ShowRank(v); }, rank,
        scrollAnimDuration)
        .SetId(kTweenId)
        .SetTarget(this, Token())
        .OnComplete([row, rank] { row->ShowRank(rank); });
}

void LocalLeaderboard::ScaleIn() {
    if (!leaderboardBase) return;
    engine::Transform& board = leaderboardBase->GetTransform();
    // Zero scale goes on before activation, so the board does not flash at full size.
    board.SetLocalScale(glm::vec3(0.0f));
    leaderboardBase->SetActive(true);
    engine::Scale(board, cachedBaseScale, kBoardScaleSeconds).SetId(kTweenId);
}

void LocalLeaderboard::Close() {
    if (!m_shown) return;
    m_shown = false;
    playerElementRoutine.Stop();
    if (playersElement) playersElement->GetTransform().SetLocalScale(cachedPlayerElementScale);
    if (!leaderboardBase) return;
    // The board is hidden only once the shrink has finished, and the handle covers its being
    // destroyed meanwhile.
    engine::Handle<engine::SceneObject> board(leaderboardBase);
    engine::Scale(leaderboardBase->GetTransform(), glm::vec3(0.0f), kBoardScaleSeconds)
        .SetId(kTweenId)
        .OnComplete([board] {
            if (board) board->SetActive(false);
        });
}

// Never ends by itself: Open, Close or the end of the scroll stops it. Each wait equals the tween
// before it, so one beat takes 0.4 seconds. It needs playersElement, which Open tests before
// starting it.
engine::Sequence LocalLeaderboard::PulsePlayerRow() {
    engine::Transform& row = playersElement->GetTransform();
    while (true) {
        engine::Scale(row, cachedPlayerElementScale * 1.2f, 0.2f);
        co_await engine::WaitSeconds(0.2f);
        engine::Scale(row, cachedPlayerElementScale, 0.2f);
        co_await engine::WaitSeconds(0.2f);
    }
}

}  // namespace game
