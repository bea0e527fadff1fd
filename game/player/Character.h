#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/time/Sequence.h"
#include "game/collectables/CollectableType.h"
#include "game/player/CharacterTypes.h"

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <vector>

namespace engine {
class Collider;
class ParticleEffect;
class RectTransform;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Carrier;
class CharacterAnimationController;
class CharacterTrigger;
class LevelEndLadderMoneyCanvas;
class MathCollectable;
class MoneyCollectable;
class PlayerController;
class StaticMoneyCollectable;
struct ShopCharacterItemDataDetail;

// One of the couple. Holds the run's money and shows it on its carrier; reacts
// to what its trigger touches on the road (each role in its own way), warns of
// the kind of object that hurts it, and takes its look from the active shop set.
// Every gain or loss is booked in the wallet at once as well.
class Character : public engine::Component {
  public:
    CharacterStat cType = CharacterStat::good;
    engine::Transform* positionHandler = nullptr;
    Carrier* carrier = nullptr;
    CharacterTrigger* characterTrigger = nullptr;
    std::array<engine::RectTransform*, 2> excMarks{};
    std::array<engine::RectTransform*, 2> redExcMarks{};
    bool failed = false;
    std::array<glm::vec2, 2> cachedexcPoses{};
    float checkDistance = 10.0f;
    bool excMarkOpen = false;
    bool exclamation_active = true;
    CollectableType checkType = CollectableType::bankcase;
    std::array<engine::RectTransform*, 2> usedExMarks{};
    glm::vec3 cachedRotation{0.0f};
    game::PlayerController* playerController = nullptr;
    int money = 0;
    std::vector<engine::Handle<engine::SceneObject>> moneyCols;
    engine::ParticleEffect* moneyfallParticle = nullptr;
    CharacterAnimationController* animationController = nullptr;
    bool waitLevelEnd = false;
    bool stoppedOnLevelEnd = false;
    int carrierCubeCount = 0;
    LevelEndLadderMoneyCanvas* levelEndLadderMoneyCanvas = nullptr;
    engine::RigidBody* rb = nullptr;
    engine::Collider* contactCollider = nullptr;
    engine::ParticleEffect* spawnEffect = nullptr;
    // Visual instances by shop set id, made the first time a set is worn.
    std::map<int, engine::SceneObject*> availableCharacterVisuals;
    engine::SceneObject* lastVisual = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Initialize(game::PlayerController& controller);
    // Wears the active shop set's look for this role.
    virtual void SetVisuals();
    // The physics part switches at once, or 0.1 s later with `delay`; velocities clear at once.
    void SetPhysicValues(bool isPath, bool delay);
    virtual void Reset();

    // Money of the run. Gains add one cube per full 10 and switch to the money walk.
    void IncreaseMoney(int amount);
    // Never below 0; the wallet loses the full amount (clamped at 0 on its side).
    void DecreaseMoney(int amount);
    // Starting money from upgrades: the tally and the cubes, not the wallet.
    void IncreaseUpgradedMoney(int amount);
    // A hit: haptics, the loss if any money is held, and the fall-back when asked.
    void SpawnMoneyCollectableOnHit(int amount, bool playeSoftFail);
    // Scatters one money pick-up per full 10 of `amount` around the character.
    void SpawnMoneys(int amount);
    void MoveToPosOnLevelEnd(glm::vec3 pos, float duration);
    void OpenCloseExcMark(bool open);
    engine::Sequence OnSoftFailHit();

    // Reactions by collectable type; the base does nothing where a role differs.
    virtual void OnGuardTriggered() {}
    virtual void OnBankcaseTriggered(engine::SceneObject& /*bankcase*/) {}
    virtual void OnCivilTriggered(int /*civilMoney*/) {}
    virtual void OnBagTriggered() {}
    void OnMoneyTriggered(MoneyCollectable& pickUp);
    void OnMathTriggered(MathCollectable& gate);
    void OnStaticmoneyTriggered(StaticMoneyCollectable& pile);
    void OnBoxObstacleTriggered(engine::SceneObject& obstacle);

    virtual void OnLevelEnded() {}
    void OnLevelStarted();
    void OnLevelCreated();
    virtual void MoveToDefaultX() {}
    virtual void OpenAward() {}

  protected:
    // The visual of this role for a set, made under the body and stored by set id; none in the base.
    virtual engine::SceneObject* CreateCharacterVisual(const ShopCharacterItemDataDetail& /*item*/) {
        return nullptr;
    }
    engine::SceneObject* InstantiateVisual(const ShopCharacterItemDataDetail& item, CharacterType look);
    // The hit and its analytics report, shared by the roles that take it.
    void TakeHit(const char* analyticsKind, bool reportFirst);
    void MoveToFinishX(float offset);

  private:
    void LookAhead();

    engine::Subscription m_levelStarted;
    engine::Subscription m_levelCreated;
};

}  // namespace game
