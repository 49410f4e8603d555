#pragma once

#include <string>
#include <vector>

#include "framework/animation/tests/AnimationFixture.h"
#include "framework/combat/EffectAppliers.h"
#include "framework/fields/operations/GeneralFloatOperationEffect.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/objects/Cloneable.h"

namespace varnel::testing {

// An instant effect that counts the targets it was entered for.
class Counter : public platform::Cloneable<Counter, EffectState> {
  public:
    std::vector<IMainBehaviour*> targets;

  protected:
    void OnAnyEnter() override;
};

// A positional effect that records what it was last applied with.
class Recorder : public platform::Cloneable<Recorder, PositionalEffectState> {
  public:
    IMainBehaviour* ranOn = nullptr;
    IMainBehaviour* source = nullptr;
    IMainBehaviour* target = nullptr;
    varnel::PositionalEffectData data;
    int entries = 0;

  protected:
    void OnAnyEnter() override;
};

// A hit-detection state whose hits the test raises.
class HandHits : public platform::Cloneable<HandHits, HitDetectionState> {
  public:
    HitEvent& onHit() override;

  private:
    HitEvent _onHit;
};

// A main collision state whose unique entries the test raises.
class HandCollisions : public platform::Cloneable<HandCollisions, BaseCollisionMainDetectionState> {
  public:
    CollisionArgEvent& onUniqueEnter() override;
    CollisionArgEvent& onUniqueExit() override;

  private:
    CollisionArgEvent _onEnter;
    CollisionArgEvent _onExit;
};

// The appliers' world: the animation fixture's hero, enemies with a collider on their own object,
// and a counting effect.
class EffectApplierFixture : public AnimationFixture {
  protected:
    // A main with a collider of its own object.
    static StillActor* Enemy(const std::string& name);
    template <class TState>
    TState* State() {
        return platform::SceneObject::Create("Applier")->AddComponent<TState>();
    }
    // A lasting operation that adds 1 to the value at every frame.
    static GeneralFloatOperationEffect* AddingOnePerFrame(floatCVK* value);
    static EffectStateField Field(EffectState* effect);

    Counter* counter = platform::DataAsset::Create<Counter>("Counter");
};

}  // namespace varnel::testing
