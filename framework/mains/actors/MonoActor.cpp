/*
 * Runs an actor whose begin and stop complete within the call, with an authored event raised at
 * each step. Begin and Stop run the base step, then the event, then the running states, so
 * listeners are told before those states change. Update subscriptions are forwarded to lists
 * shared through StaticUpdater.
 */
#include "framework/mains/actors/MonoActor.h"

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "platform/core/Errors.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

void MonoActor::AddOnUpdate(const UpdateAction& callback) { StaticUpdater::onUpdate.Add(callback); }
void MonoActor::RemoveOnUpdate(const UpdateAction& callback) { StaticUpdater::onUpdate.Remove(callback); }
void MonoActor::AddOnFixedUpdate(const UpdateAction& callback) { StaticUpdater::onFixedUpdate.Add(callback); }
void MonoActor::RemoveOnFixedUpdate(const UpdateAction& callback) {
    StaticUpdater::onFixedUpdate.Remove(callback);
}
void MonoActor::AddOnLateUpdate(const UpdateAction& callback) { StaticUpdater::onLateUpdate.Add(callback); }
void MonoActor::RemoveOnLateUpdate(const UpdateAction& callback) {
    StaticUpdater::onLateUpdate.Remove(callback);
}

void MonoActor::Awake() {
    if (_initializeOnAwake) InitializeIfNot();
}

void MonoActor::Start() {
    // Begins only; initialisation has its own setting, read in Awake.
    if (_beginSelf) BeginIfNot();
}

void MonoActor::InitializeAction() {
    Actor::InitializeAction();
    onInitialize.Invoke();
}

void MonoActor::Begin() {
    Actor::Begin();
    onBegin.Invoke();
    CheckoutBegin();
}

void MonoActor::Stop() {
    Actor::Stop();
    onStop.Invoke();
    // Begun again or destroyed from inside the stop: the stop actions no longer apply.
    if (!CheckoutStop()) return;
    if (_stopMeansReturnPool) {
        GOPoolMember* member = PoolMember();
        if (!member)
            throw platform::NullReferenceError("The actor " + Name() +
                                               " returns to a pool but has no pool member");
        // With both stop settings on, the return to the pool comes first and the deactivation
        // second. A missing pool member throws above, so the deactivation is then not reached.
        member->ReturnPool();
    }
    if (_stopMeansSetActiveFalse) GetSceneObject()->SetActive(false);
}

void MonoActor::FinishAction() { onFinish.Invoke(); }

}  // namespace varnel
