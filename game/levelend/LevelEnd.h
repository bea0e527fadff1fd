#pragma once

#include "engine/time/Sequence.h"
#include "game/levelend/Finish.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class BoxCollider;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Character;
class FinishCube;

// The tower finish: the couple's cube stacks are unloaded, their money becomes a
// pile of bills that rises for three seconds beside a tower of 150 multiplier
// cubes, and the highest cube the pile reaches multiplies the run's money.
class LevelEnd : public Finish {
  public:
    static constexpr int kCubeCount = 150;
    static constexpr int kCubeTemplateId = 25;
    static constexpr int kBillTemplateId = 24;
    static constexpr const char* CUBE_INDEX = "CubeIndex";

    std::vector<glm::vec4> cubeColors;
    engine::Transform* startStackMovePos = nullptr;
    engine::Transform* endStackMovePos = nullptr;
    engine::Transform* moneyPoint = nullptr;
    // The pile's one trigger for the cubes, on a child of `moneyPoint`, off until the pile is
    // placed. A bill's reach stretched from the top bill over every bill below: the bills stand
    // `moneyYoffset` apart with gaps narrower than a cube's trigger, so it meets each cube in the
    // same step as the first bill would, without a moving body for every bill.
    engine::BoxCollider* pileReach = nullptr;
    engine::Transform* normalCharPoint = nullptr;
    engine::Transform* thiefCharPoint = nullptr;
    engine::Transform* cubePoint = nullptr;
    float incrementer = 0.1f;
    float incrementer2 = 0.0f;
    std::vector<FinishCube*> finishCubes;
    float moneyYoffset = 0.5f;
    std::vector<engine::Transform*> moneys;
    glm::vec3 moneypointPos{0.0f};
    FinishCube* lastOne = nullptr;

    int CubeIndex() const;
    void SetCubeIndex(int value);
    // The cube the pile reached in this level's finish, once it has paid.
    std::optional<int> ReachedCube() const { return m_reachedCube; }
    // How many bills the pile of `total` money has: one per 20, at least one, and no
    // more than it takes to reach the top of the tower.
    int BillCount(int total) const;

    void OnCreate() override;
    void OnEnable() override;

    void CreateCubes();

  protected:
    void OnLevelCreated() override;
    void OnFinishLineReached() override;

  private:
    void PlaceBills(int count);
    void StretchReach();
    void Pay(int total);
    engine::Sequence PlaylevelEnd();
    engine::Sequence MoveMoneyAnimation(Character& character);
    engine::Sequence MovePos(engine::Transform& cube, const engine::Transform* stack);
    engine::Sequence ReserveBills(int count);

    std::optional<int> m_reachedCube;
};

}  // namespace game
