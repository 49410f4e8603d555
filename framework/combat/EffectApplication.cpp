/*
 * Turns one application into effects and runs the lingering ones until they end. Apply begins and
 * evaluates the handler's conditions, then sends its own effects, followed by those of the
 * applier's effect stack, through Instant and Lingering, which both filter with IsApplicable.
 * Instant effects run on the shared object itself, while a lingering effect is taken from a pool
 * and given by HandOver to a list on a blackboard or to a unit. EffectFinishTrackingState listens
 * to such a list, starts what is added to it and releases what finishes or is removed.
 */
#include "framework/combat/EffectApplication.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/detection/VActorExtension.h"
#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "framework/states/EffectState.h"
#include "platform/core/Errors.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"

namespace varnel {
namespace {

using EffectList = SignalingList<platform::InterfaceRef<IEffectState>, platform::Ref<EffectState>>;

// Running, finishing and pooling belong to IActorState, so an effect that lacks this interface
// cannot be used here and ends in an exception.
IActorState& AsState(IEffectState& effect) {
    auto* state = platform::InterfaceCast<IActorState>(&effect);
    if (!state) throw platform::TypeMismatchError("An effect that is no state");
    return *state;
}

// Throws both when the setup names no key and when the variable holds no list. The returned
// reference owns nothing; the variable's shared pointer keeps the list alive, so use it at once
// and don't store it.
EffectList& ListIn(IVariableBlackboard& blackboard, const LingeringEffectSetup& setup) {
    const SignalingListIEffectStateCVK* key = setup._lingeringListIEffects.Get();
    if (!key) throw platform::NullReferenceError("A lingering effect setup names no list");
    const std::shared_ptr<EffectList>& list = key->Get(blackboard)->Value();
    if (!list) throw platform::NullReferenceError("No list of lingering effects under " + key->Name());
    return *list;
}

}  // namespace

// The component is read from the prefab itself and no instance is made, so every caller gets the
// same shared effect. A set UseMono never falls back to the asset. The result may be null, which
// Instant and Lingering skip.
IEffectState* EffectStateField::EffectState() const {
    if (!UseMono) return AssetEffectState.Get();
    platform::SceneObject* prefab = MonoEffectPrefab.Get();
    return prefab ? prefab->GetComponent<IEffectState>() : nullptr;
}

namespace {

// Returns true once a list or unit has taken the copy. On false or an exception the copy still
// belongs to Lingering, which gives it back.
bool HandOver(const LingeringEffectSetup& setup, IEffectState& copy, IMainBehaviour* source,
              IMainBehaviour* target, const platform::Object* context) {
    IMainBehaviour* holder = nullptr;
    switch (setup.LingerMode) {
        // The global list depends on neither source nor target, so this case finishes here and
        // leaves `holder` unused.
        case LingerMode::Global: {
            if (!setup.GlobalBBKey)
                throw platform::NullReferenceError("A global lingering setup names no blackboard");
            ListIn(GlobalBlackboardKeeper::Get(*setup.GlobalBBKey), setup).Add(&copy);
            return true;
        }
        case LingerMode::Target:
            holder = target;
            break;
        case LingerMode::Source:
            holder = source;
            break;
        default:
            return false;
    }
    // An actor keeps its effects in a list on its blackboard, whereas a unit takes them directly.
    // The actor test comes first and wins for a holder that is both.
    if (auto* actor = platform::InterfaceCast<IActor>(holder)) {
        auto* owner = KGameObjectExtension::ComponentInterfaceAs<IVariableBlackboardOwner>(holder);
        if (!owner) throw platform::NullReferenceError("No blackboard on " + actor->Name());
        ListIn(owner->VariableBlackboard(), setup).Add(&copy);
        return true;
    }
    if (auto* unit = platform::InterfaceCast<IUnit>(holder)) {
        unit->AddEffect(&copy);
        return true;
    }
    platform::Log::Error("Unrecognized type!", context);
    return false;
}

}  // namespace

void EffectApplyHandler::Apply(const EffectApplyArgs& args) {
    IMainBehaviour* applier = args.Applier;
    // An effect run below may lead back to this handler, for example by raising a signal that the
    // handler's own state listens to. A nested run would clear the conditions and evaluations the
    // outer one is still using.
    if (_isApplying) {
        platform::Log::Error("An effect application was started during another one of the same handler",
                             applier ? applier->GetSceneObject() : nullptr);
        return;
    }
    _isApplying = true;
    // Cleans up on every way out, exceptions included, so a throwing effect neither leaves
    // conditions begun nor blocks the handler for later applications.
    struct Done {
        EffectApplyHandler& handler;
        ~Done() {
            for (EffectConditionField* condition : handler._begunConditions) condition->End();
            handler._begunConditions.clear();
            handler._conditionsForSingleApply.Clear();
            handler._isApplying = false;
        }
    } done{*this};

    // Equalizing comes before the conditions begin, so they see the variables already brought into
    // line.
    if (applier && applier->OwnsBlackboard()) {
        if (!_applierCheckedOut) {
            if (auto* owner = KGameObjectExtension::ComponentInterfaceAs<IVariableBlackboardOwner>(applier))
                _applierBlackboard = &owner->VariableBlackboard();
            _applierCheckedOut = true;
        }
        if (IVariableBlackboard* board = _applierBlackboard.Get())
            for (const EqualizeVariablesSetup& setup : _equalizeVariables) setup.Equalize(*board);
    }
    // With the IDs "a", "" and "a", three conditions are begun and later ended, but only the first
    // "a" is evaluated. The stored pointers lead into _conditionSetups, which must therefore not
    // be resized during an application.
    for (EffectConditionField& condition : _conditionSetups) {
        condition.Begin(applier);
        _begunConditions.push_back(&condition);
        if (condition.ConditionID().empty()) continue;
        if (!_conditionsForSingleApply.TryAdd(condition.ConditionID(), &condition))
            platform::Log::Error(
                "Condition ID " + condition.ConditionID() + " is used twice; the first is kept",
                applier ? applier->GetSceneObject() : nullptr);
    }
    // Cleared here and not at the end, so LatestEvaluations() stays readable until the next
    // application.
    _latestEvaluationsForSingleApply.Clear();
    // All outcomes are fixed before the first effect runs; an effect that changes a variable
    // cannot alter which later effects pass.
    for (auto& [id, condition] : _conditionsForSingleApply)
        _latestEvaluationsForSingleApply.Add(id, condition->Evaluate());

    // Resolved anew each time, because the stack is looked up on the blackboard of the current
    // applier.
    _effectStack.Get(applier ? VActorExtension::GetBlackboard(*applier) : nullptr);
    const EffectApplying::Filter filter{true, &_latestEvaluationsForSingleApply};
    const platform::Object* context = applier ? applier->GetSceneObject() : nullptr;
    EffectApplying::Instant(applier, args.Source, args.Target, _instantEffects, args.PositionalData, filter);
    EffectApplying::Lingering(applier, args.Source, args.Target, _lingeringEffects, args.PositionalData,
                              filter, context);
    if (IVariable<platform::Ref<EffectStack>>* variable = _effectStack.Variable()) {
        if (EffectStack* stack = variable->Value().Get()) {
            EffectApplying::Instant(applier, args.Source, args.Target, stack->InstantEffects,
                                    args.PositionalData, filter);
            EffectApplying::Lingering(applier, args.Source, args.Target, stack->LingeringEffectSetups,
                                      args.PositionalData, filter, context);
        }
    }
}

// Each requirement left empty passes. A tag requirement fails on a null target, and all that are
// set must hold together.
bool EffectApplying::IsApplicable(const EffectStateField& field, IMainBehaviour* target,
                                  const Filter& filter) {
    if (!filter.tags) return true;
    if (const GenericKey* tag = field.ApplicableGameObjectTag.Get()) {
        platform::SceneObject* object = target ? target->GetSceneObject() : nullptr;
        if (!object || !object->CompareTag(tag->ID())) return false;
    }
    if (const GenericKey* tag = field.ApplicableMainTag.Get()) {
        if (!target || !target->Tags().contains(tag->ID())) return false;
    }
    // Only an outcome of false blocks. An ID that matches no evaluated condition is let through.
    if (!field.ConditionID.empty() && filter.evaluations) {
        const bool* outcome = filter.evaluations->Find(field.ConditionID);
        if (outcome && !*outcome) return false;
    }
    return true;
}

void EffectApplying::Instant(IMainBehaviour* runOn, IMainBehaviour* source, IMainBehaviour* target,
                             const std::vector<EffectStateField>& effects, const PositionalEffectData& data,
                             const Filter& filter) {
    for (const EffectStateField& field : effects) {
        if (!IsApplicable(field, target, filter)) continue;
        // This object is shared, so source, target and place from an earlier use may still be on
        // it. They are written again right before each run.
        IEffectState* effect = field.EffectState();
        if (!effect) continue;
        effect->SetSource(source);
        effect->SetTarget(target);
        if (auto* positional = platform::InterfaceCast<PositionalEffectState>(effect))
            positional->SetPositionalEffectData(data);
        AsState(*effect).CheckoutInstant(runOn);
    }
}

void EffectApplying::Lingering(IMainBehaviour* poolsOf, IMainBehaviour* source, IMainBehaviour* target,
                               const std::vector<LingeringEffectSetup>& setups,
                               const PositionalEffectData& data, const Filter& filter,
                               const platform::Object* context) {
    for (const LingeringEffectSetup& setup : setups) {
        if (!IsApplicable(setup.EffectState, target, filter)) continue;
        IEffectState* effect = setup.EffectState.EffectState();
        if (!effect || !poolsOf) continue;
        // The copy, not the shared effect, receives source and target, so several lingering copies
        // can run for different targets at once.
        IActorState* taken = AsState(*effect).GetPluggableInstance(poolsOf->SOPool(), poolsOf->GOPool());
        auto* copy = platform::InterfaceCast<IEffectState>(taken);
        if (!copy) continue;
        copy->SetSource(source);
        copy->SetTarget(target);
        if (auto* positional = platform::InterfaceCast<PositionalEffectState>(copy))
            positional->SetPositionalEffectData(data);
        // The copy must be complete by now: adding it to a list that a tracking state listens to
        // starts it from within HandOver.
        bool handedOver = false;
        try {
            handedOver = HandOver(setup, *copy, source, target, context);
        } catch (...) {
            taken->HandleIfPluggableInstance();
            throw;
        }
        // Nobody would ever give it back.
        if (!handedOver) taken->HandleIfPluggableInstance();
    }
}

// Subscribing comes before the snapshot, so effects added while others start are caught by OnAdd.
// The loop then skips those that have meanwhile left the list or are already running, as a second
// start would subscribe twice.
void EffectFinishTrackingState::OnActorEnter() {
    _signalingIEffectStateList.Get(VariableBlackboard());
    auto* variable = _signalingIEffectStateList.Variable();
    _list = variable ? variable->Value() : nullptr;
    if (!_list) throw platform::NullReferenceError("No list of lingering effects for " + Name());
    _list->onAdd().Add<&EffectFinishTrackingState::OnAdd>(*this);
    _list->onRemove().Add<&EffectFinishTrackingState::OnRemove>(*this);
    _snapshot.assign(_list->begin(), _list->end());
    for (const platform::InterfaceRef<IEffectState>& held : _snapshot) {
        IEffectState* effect = held.Get();
        if (!effect || !_list->Contains(held) || AsState(*effect).IsRunning()) continue;
        StartEffect(*effect);
    }
    _snapshot.clear();
}

// Empties the list as well as stopping its effects. The handlers are removed first, or each
// RemoveAt would release the same effect again through OnRemove.
void EffectFinishTrackingState::OnActorExit() {
    if (!_list) return;
    // Moving the pointer out leaves _list null, which also makes a second exit harmless to the
    // list.
    std::shared_ptr<List> list = std::move(_list);
    list->onAdd().Remove<&EffectFinishTrackingState::OnAdd>(*this);
    list->onRemove().Remove<&EffectFinishTrackingState::OnRemove>(*this);
    while (list->Count() > 0) {
        if (IEffectState* effect = (*list)[0].Get()) Release(*effect);
        list->RemoveAt(0);
    }
}

void EffectFinishTrackingState::StartEffect(IEffectState& effect) {
    IActorState& state = AsState(effect);
    // Subscribed before entering, since an effect may finish while it is being entered.
    state.onStateFinish().Add<&EffectFinishTrackingState::OnEffectFinish>(*this);
    state.CheckoutEnter(Main());
}

void EffectFinishTrackingState::Release(IEffectState& effect) {
    IActorState& state = AsState(effect);
    // Unsubscribed before leaving, so a finish raised during the exit does not come back here. The
    // effect goes to its pool only after it has been left.
    state.onStateFinish().Remove<&EffectFinishTrackingState::OnEffectFinish>(*this);
    if (state.IsRunning()) state.CheckoutExit();
    state.HandleIfPluggableInstance();
}

void EffectFinishTrackingState::OnAdd(List&, const platform::InterfaceRef<IEffectState>& effect) {
    if (IEffectState* added = effect.Get()) StartEffect(*added);
}

// Other code can thus end a lingering effect early just by taking it out of the list.
void EffectFinishTrackingState::OnRemove(List&, const platform::InterfaceRef<IEffectState>& effect) {
    if (IEffectState* removed = effect.Get()) Release(*removed);
}

void EffectFinishTrackingState::OnEffectFinish(IActorState* state) {
    auto* effect = platform::InterfaceCast<IEffectState>(state);
    if (!effect) return;
    Release(*effect);
    if (_list) _list->Remove(effect);
}

// Counterpart of VARNEL_KEY_COMPILED_APART in the header; both must name the same type.
VARNEL_KEY_COMPILED_HERE(platform::Ref<EffectStack>);

}  // namespace varnel
