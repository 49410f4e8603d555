#include "framework/blackboards/overriders/ForwardingOverriders.h"

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/LookupChain.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {
// The forwarding overriders applying to a blackboard, outermost first.
LookupChain& Forwardings() {
    static LookupChain chain;
    return chain;
}

// Applies `overriders` for `forwarder`; a forwarder reached again while it applies to the same
// blackboard (a list or redirection that leads back to it) is cut there with one error.
template <class Overriders>
void Forward(const VariableBlackboardOverrider& forwarder, BaseVariableBlackboard& blackboard,
             const Overriders& overriders) {
    LookupChain::Scope scope(Forwardings(), &forwarder, &blackboard, forwarder.Name());
    if (!scope.Entered()) {
        platform::Log::Error("Overriders loop: " + Forwardings().LoopText(&forwarder, &blackboard),
                             forwarder.GetSceneObject());
        return;
    }
    for (VariableBlackboardOverrider* overrider : overriders) {
        if (overrider) overrider->ApplyOverrides(blackboard);
    }
}
}  // namespace

void VBOList::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    std::vector<VariableBlackboardOverrider*> live;
    live.reserve(Overriders.size());
    for (const platform::Ref<VariableBlackboardOverrider>& overrider : Overriders)
        live.push_back(overrider.Get());
    Forward(*this, blackboard, live);
}

void VBOList::RemapRefs(const platform::RefMap& map) {
    VariableBlackboardOverrider::RemapRefs(map);
    for (platform::Ref<VariableBlackboardOverrider>& overrider : Overriders) map.RemapInPlace(overrider);
}

void RedirectedVariableBlackboardOverrider::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    platform::Transform* redirection = _redirectionTransform.Get();
    if (!redirection) return;
    Forward(*this, blackboard, redirection->GetComponents<VariableBlackboardOverrider>());
}

void RedirectedVariableBlackboardOverrider::RemapRefs(const platform::RefMap& map) {
    VariableBlackboardOverrider::RemapRefs(map);
    map.RemapInPlace(_redirectionTransform);
}

}  // namespace varnel
