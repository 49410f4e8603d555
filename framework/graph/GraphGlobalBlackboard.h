#pragma once

#include <string>

#include "framework/graph/GraphBlackboard.h"
#include "framework/variables/BlackboardKey.h"
#include "platform/core/Ref.h"
#include "platform/graph/GlobalGraphBlackboards.h"

namespace varnel {

struct GraphGlobalBlackboardAuthored {
    // The identity under which the blackboard joins the framework's keeper and names its save file.
    platform::Ref<BlackboardKey> _blackboardKey;
    // The graph's own: the name other graphs find it by (the object's name when empty), what a
    // second blackboard of that name does, and whether it stays across scene loads.
    std::string _identifier;
    platform::GlobalDuplicateMode _duplicateMode = platform::GlobalDuplicateMode::DestroyNewer;
    bool _dontDestroyOnLoad = true;
};

// The graph's global blackboard, shared by name, which also joins the framework's keeper under its
// key and is read from and written to the framework's per-blackboard save file.
class GraphGlobalBlackboard : public platform::Cloneable<GraphGlobalBlackboard, GraphBlackboard>,
                              public GraphGlobalBlackboardAuthored {
  public:
    GraphGlobalBlackboard() = default;
    GraphGlobalBlackboard(const GraphGlobalBlackboard& other)
        : Cloneable(other), GraphGlobalBlackboardAuthored(other) {}

    BlackboardKey* GetBlackboardKey() const { return _blackboardKey.Get(); }
    const std::string& Identifier() const { return _identifier; }
    // Discarded at its awake because another global blackboard held its name.
    bool IsDiscarded() const { return _discarded; }

    // Without a key both log "Key is null!" and touch nothing.
    void SaveBlackboardToFile() override;
    void LoadBlackboardFromFile() override;

    void Awake() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  protected:
    void PlayingAwake() override;

  private:
    // At quit and at every pause notification, unless there is no key or it does not persist.
    void SaveOnLeave();

    bool _discarded = false;
    bool _holdsName = false;
};

}  // namespace varnel
