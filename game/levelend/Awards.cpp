/*
 * Builds the ordered list of awards in play from a remote setting and keeps the player's place in
 * it in the preferences. The list has to be built before the lookups, which index it by the saved
 * position. Peeking at the next award leaves that position alone, while GetNextAward moves it
 * first and then builds the trophy.
 */
#include "game/levelend/Awards.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/services/Services.h"
#include "game/core/Extensions.h"
#include "game/core/RemoteValues.h"
#include "game/flow/GameManager.h"

#include <algorithm>

namespace game {

Awards* Awards::instance = nullptr;

void Awards::OnCreate() {
    instance = this;
    BuildAvailableAwards();
}

void Awards::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Awards::BuildAvailableAwards() {
    // Ids are compared exactly, so "oscar, bitcoin" would lose its second entry if the space
    // stayed.
    Collect(Extensions::RemoveWhitespace(RemoteValues(*this).levelend_awards()));
    if (availableAwards.empty()) {
        engine::Log::Warning("levelend_awards names no known award; the built-in order is used");
        Collect(kDefaultOrder);
    }
}

// Unknown ids are dropped, and a repeated id is put in twice. Refilling the list invalidates
// pointers returned earlier by GetCurrentAwardData and GetNextAwardData.
void Awards::Collect(const std::string& order) {
    availableAwards.clear();
    for (const std::string& id : SplitRemoteStringToString(order, ',')) {
        const auto entry =
            std::find_if(awards.begin(), awards.end(), [&id](const AwardData& a) { return a.id == id; });
        if (entry != awards.end()) availableAwards.push_back(*entry);
    }
}

engine::SceneObject* Awards::GetAward(engine::Transform* parent, int index) {
    if (availableAwards.empty()) return nullptr;
    // An index of -1 gives the first award; a saved 6 with only 4 awards gives index 3.
    const AwardData& data = availableAwards[static_cast<std::size_t>(std::clamp(index, 0, Count() - 1))];
    if (!data.award) return nullptr;
    return &data.award->Instantiate(GetScene(), parent ? parent : &GetTransform());
}

engine::SceneObject* Awards::GetCurrentAward(engine::Transform* parent) {
    return GetAward(parent, LastAwardIndex());
}

int Awards::NextIndex() const {
    const int next = LastAwardIndex() + 1;
    return next >= Count() ? 0 : next;
}

engine::SceneObject* Awards::PeekNextAward(engine::Transform* parent) {
    return GetAward(parent, NextIndex());
}

engine::SceneObject* Awards::GetNextAward(engine::Transform* parent) {
    IncreaseAwardIndex();
    return GetAward(parent, LastAwardIndex());
}

void Awards::IncreaseAwardIndex() {
    int last = LastAwardIndex() + 1;
    GameManager::awardTaken = true;
    // With 7 awards, index 5 becomes 6, and the next call wraps to 0 and sets the flag. The flag
    // thus comes with the first repeat, not with the seventh award.
    if (last > Count() - 1) {
        last = 0;
        SetIsAllAwardsTaken(true);
    }
    SetLastAwardIndex(last);
}

const AwardData* Awards::GetCurrentAwardData() const {
    if (availableAwards.empty()) return nullptr;
    return &availableAwards[static_cast<std::size_t>(std::clamp(LastAwardIndex(), 0, Count() - 1))];
}

const AwardData* Awards::GetNextAwardData() const {
    if (availableAwards.empty()) return nullptr;
    return &availableAwards[static_cast<std::size_t>(NextIndex())];
}

// Indexes start at 0 and -1 means none, hence the + 1. After the wrap the index is small again, so
// the flag decides.
int Awards::GetOpenedAwardCount() const {
    if (IsAllAwardsTaken()) return Count();
    return std::clamp(LastAwardIndex() + 1, 0, Count());
}

bool Awards::IsAllAwardsTaken() const {
    return GetScene().GetServices().Prefs().GetInt(IS_ALL_AWARDS_TAKEN, 0) > 0;
}

void Awards::SetIsAllAwardsTaken(bool value) {
    GetScene().GetServices().Prefs().SetInt(IS_ALL_AWARDS_TAKEN, value ? 1 : 0);
}

int Awards::LastAwardIndex() const {
    return GetScene().GetServices().Prefs().GetInt(LAST_AWARD_INDEX, -1);
}

void Awards::SetLastAwardIndex(int value) {
    GetScene().GetServices().Prefs().SetInt(LAST_AWARD_INDEX, value);
}

}  // namespace game
