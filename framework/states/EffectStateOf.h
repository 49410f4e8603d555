#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/states/IEffectState.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"

namespace varnel {

// What an author sets on an effect.
struct EffectStateAuthored {
    std::vector<platform::Ref<GenericKey>> _tags;
};

// The effect half shared by the asset and component forms of an effect: its tags, source and
// target, and the actors and blackboards they bring. Mains, actors and blackboards are held
// weakly, since an application may outlive any of them; a copy starts with none of them.
template <class Base>
class EffectStateOf : public Base, public EffectStateAuthored, public IEffectState {
  public:
    // Made empty at the first request and kept; it is not filled from the authored tags.
    std::unordered_set<GenericKey*>& Tags() override {
        if (!_tagSet) _tagSet.emplace();
        return *_tagSet;
    }
    IMainBehaviour* Source() const override { return _source.Get(); }
    // A main that is not an actor leaves the actor and blackboard of an earlier source.
    void SetSource(IMainBehaviour* source) override {
        _source = source;
        if (auto* actor = platform::InterfaceCast<IActor>(source)) {
            _sourceActor = actor;
            _sourceBlackboard = &actor->VariableBlackboard();
        }
    }
    IMainBehaviour* Target() const override { return _target.Get(); }
    void SetTarget(IMainBehaviour* target) override {
        _target = target;
        if (auto* actor = platform::InterfaceCast<IActor>(target)) {
            _targetActor = actor;
            _targetBlackboard = &actor->VariableBlackboard();
        }
    }
    IMainBehaviour* Main() const override { return Base::Main(); }
    IVariableBlackboard* SourceBlackboard() const override { return _sourceBlackboard.Get(); }
    void SetSourceBlackboard(IVariableBlackboard* blackboard) override { _sourceBlackboard = blackboard; }
    IActor* SourceActor() const override { return _sourceActor.Get(); }
    void SetSourceActor(IActor* actor) override { _sourceActor = actor; }
    IVariableBlackboard* TargetBlackboard() const override { return _targetBlackboard.Get(); }
    void SetTargetBlackboard(IVariableBlackboard* blackboard) override { _targetBlackboard = blackboard; }
    IActor* TargetActor() const override { return _targetActor.Get(); }
    void SetTargetActor(IActor* actor) override { _targetActor = actor; }

  protected:
    EffectStateOf() = default;
    EffectStateOf(const EffectStateOf& other) : Base(other), EffectStateAuthored(other) {}

  private:
    std::optional<std::unordered_set<GenericKey*>> _tagSet;
    platform::InterfaceRef<IMainBehaviour> _source;
    platform::InterfaceRef<IMainBehaviour> _target;
    platform::InterfaceRef<IVariableBlackboard> _sourceBlackboard;
    platform::InterfaceRef<IActor> _sourceActor;
    platform::InterfaceRef<IVariableBlackboard> _targetBlackboard;
    platform::InterfaceRef<IActor> _targetActor;
};

}  // namespace varnel
