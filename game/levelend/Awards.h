#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ObjectTemplate;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

struct AwardData {
    std::string id;
    std::shared_ptr<const engine::ObjectTemplate> award;  // the 3D trophy
    std::string sprite;
    std::string UIopen;       // the award in colour
    std::string UIsilhoutte;  // the award as a silhouette
};

// The trophies handed out one at a time, in the remote order, by the prize box and
// the won minigames; the order starts again once every award was given. Lives
// beside the managers so that it is there whichever finish a level has.
class Awards : public engine::Component {
  public:
    static Awards* instance;
    static constexpr const char* LAST_AWARD_INDEX = "LastAwardIndex";
    static constexpr const char* IS_ALL_AWARDS_TAKEN = "IsAllAwardsTaken";
    static constexpr const char* kDefaultOrder =
        "pearlgirl,choker,diamondring,oscar,queencrown,bitcoin,monalisa";

    std::vector<AwardData> awards;           // every definition
    std::vector<AwardData> availableAwards;  // the awards in play, in the remote order

    void OnCreate() override;
    void OnDestroy() override;
    void BuildAvailableAwards();

    // A new trophy of the award at `index` (clamped) under `parent`, or under this object
    // when `parent` is none; none when no award is in play.
    engine::SceneObject* GetAward(engine::Transform* parent, int index);
    engine::SceneObject* GetCurrentAward(engine::Transform* parent);
    engine::SceneObject* PeekNextAward(engine::Transform* parent);
    engine::SceneObject* GetNextAward(engine::Transform* parent);
    void IncreaseAwardIndex();
    const AwardData* GetCurrentAwardData() const;
    const AwardData* GetNextAwardData() const;
    int GetOpenedAwardCount() const;

    bool IsAllAwardsTaken() const;
    void SetIsAllAwardsTaken(bool value);
    int LastAwardIndex() const;
    void SetLastAwardIndex(int value);

  private:
    int Count() const { return static_cast<int>(availableAwards.size()); }
    int NextIndex() const;
    void Collect(const std::string& order);
};

}  // namespace game
