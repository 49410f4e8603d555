#pragma once

#include "framework/mains/actors/Actor.h"
#include "framework/mains/keys/ActionKey.h"
#include "platform/core/Ref.h"

namespace varnel {

struct RunnableActorAuthored {
    platform::Ref<ActionKey<>> _initializeKey;
    platform::Ref<ActionKey<>> _beginKey;
    platform::Ref<ActionKey<>> _stopKey;
};

// An actor whose begin and stop are spread over frames on the static updater until its step
// reports done. Overlapping or uninitialised commands are refused with a message.
class RunnableActor : public Actor, public RunnableActorAuthored, public IActionKeyInvokable {
  public:
    bool IsBeginning() const { return _isBeginning; }
    bool IsStopping() const { return _isStopping; }
    bool IsReadyForUpdate() const { return IsRunning() && IsInitialized() && !_isStopping; }

    // The initialise key first, then stop, then begin; an absent key matches an absent setting.
    void Invoke(ActionKey<>& key) override;
    void Begin() override;
    void Stop() override;

  protected:
    RunnableActor() = default;
    RunnableActor(const RunnableActor& o) : Actor(o), RunnableActorAuthored(o) {}

    virtual void OnStartBeginning() {}
    virtual void OnStartStopping() {}
    // Asked each frame until it reports done; done at once by default.
    virtual void BeginningUpdate(bool& isBeginFinished) { isBeginFinished = true; }
    virtual void StoppingUpdate(bool& isStopFinished) { isStopFinished = true; }

  private:
    void BeginningStep();
    void StoppingStep();

    bool _isBeginning = false;
    bool _isStopping = false;
};

}  // namespace varnel
