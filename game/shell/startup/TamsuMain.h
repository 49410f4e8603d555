#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/GenericKey.h"
#include "game/shell/startup/QVMain.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace qv {

class TamsuMain;

struct TamsuMainAuthored {
    platform::Ref<platform::Transform> _movementTransform;
};

// A game main known by its archetype: every one created is listed under its archetype ID for the
// game flow, in creation order, instead of joining the group of existing mains.
class TamsuMain : public platform::Cloneable<TamsuMain, QVStateMain>, public TamsuMainAuthored {
  public:
    using Registry = std::unordered_map<std::string, std::vector<platform::Ref<TamsuMain>>>;

    TamsuMain() = default;
    TamsuMain(const TamsuMain& other) : Cloneable(other), TamsuMainAuthored(other) {}

    // An archetype stays listed, possibly with no main, for the rest of the process.
    static const Registry& ExistingTamsuMainBehaviours() { return Existing(); }

    platform::Transform* MovementTransform() const override { return _movementTransform.Get(); }
    void SetMovementTransform(platform::Transform* transform) override { _movementTransform = transform; }

    void Awake() override;
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBeingDestroyed() override;

  private:
    static Registry& Existing();
};

struct TamsuGameFlowAuthored {
    std::vector<platform::Ref<varnel::GenericKey>> _initializedArchetypes;
};

// Initialises, begins and stops every TamsuMain of its archetypes at the game-mode phases, the
// archetypes in their authored order, the mains of each in creation order.
class TamsuGameFlow : public platform::Cloneable<TamsuGameFlow, varnel::VizizozGameModeBehaviour>,
                      public TamsuGameFlowAuthored {
  public:
    TamsuGameFlow() = default;
    TamsuGameFlow(const TamsuGameFlow& o) : Cloneable(o), TamsuGameFlowAuthored(o) {}

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeStopped(bool wasStopped) override;

  private:
    template <class F>
    void ForEachMain(F&& step);
};

}  // namespace qv
