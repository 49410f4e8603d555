#pragma once

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/mains/keys/ActionKey.h"
#include "framework/variables/BlackboardKey.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// What an author sets on a blackboard pusher.
struct VariableBlackboardPusherAuthored {
    platform::Ref<ActionKey<>> _pushKey;
    platform::Ref<BlackboardKey> _blackboardKey;
    platform::Ref<BaseVariableBlackboard> _baseVariableBlackboard;
    bool _alsoInitializeVB = false;
};

// Copies every value of a local blackboard into a registered global one, on every request.
class VariableBlackboardPusher : public platform::Cloneable<VariableBlackboardPusher>,
                                 public VariableBlackboardPusherAuthored,
                                 public IActionKeyInvokable {
  public:
    VariableBlackboardPusher() = default;
    VariableBlackboardPusher(const VariableBlackboardPusher& other)
        : Cloneable(other), VariableBlackboardPusherAuthored(other) {}

    // Values are copied: the global blackboard keeps (or creates) its own variables.
    void Push();
    // Pushes for the pusher's own key only.
    void Invoke(ActionKey<>& key) override;
    int PushedCount() const { return _pushedCount; }

    void RemapRefs(const platform::RefMap& map) override;

  private:
    int _pushedCount = 0;
};

// What an author sets on a game-mode pusher.
struct GameModeVBPusherAuthored {
    platform::Ref<VariableBlackboardPusher> _pusher;
};

// Pushes a local blackboard into the global one when the game mode initialises.
class GameModeVBPusher : public platform::Cloneable<GameModeVBPusher, VizizozGameModeBehaviour>,
                         public GameModeVBPusherAuthored {
  public:
    GameModeVBPusher() = default;
    GameModeVBPusher(const GameModeVBPusher& other) : Cloneable(other), GameModeVBPusherAuthored(other) {}

    void OnGameModeInitialize(bool wasInitialized) override;
    void RemapRefs(const platform::RefMap& map) override;
};

}  // namespace varnel
