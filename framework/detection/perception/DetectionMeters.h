#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/detection/DetectionKeys.h"
#include "framework/detection/perception/DetectionComponent.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/FieldLines.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/InterfaceRef.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

// The per-main record of a meter: how aware the agent is of the main, and whether the main is
// inside the sensor now.
template <class T>
concept IDetectionStateArg = std::default_initializable<T> && requires(T args) {
    { args.DetectionPercentage } -> std::convertible_to<float>;
    { args.IsBeingKnown } -> std::convertible_to<bool>;
};

struct DetectionStateAuthored {
    // The agent's own colliders: the sensor does not see their objects.
    VarField<ListColliderCVK, ListColliderCVK::TList> _selfOwnedColliderToIgnore;
    VarField<DetectionComponentCVK, platform::Ref<DetectionComponent>> _detectionComponent;
    // Published: main to its percentage.
    VarField<MainToFloatDictionaryCVK, std::shared_ptr<MainToFloatDictionary>> _relatedKnowProcessDictionary;
    // Published: main to the number of meters and know processes tracking it.
    VarField<MainToIntDictionaryCVK, std::shared_ptr<MainToIntDictionary>> _processDictionary;
};

// An awareness gauge per main the sensor has noticed: it rises while the main is inside, falls
// after it has left and drops the main when it is back at 0. Leaving the state freezes every meter.
template <class Derived, IDetectionStateArg TArgs>
class DetectionState : public platform::Cloneable<Derived, MonoStateComponent>,
                       public DetectionStateAuthored {
  public:
    DetectionState() = default;
    DetectionState(const DetectionState& o)
        : platform::Cloneable<Derived, MonoStateComponent>(o), DetectionStateAuthored(o) {}

    const std::vector<MainRef>& CurrentMains() const { return _currentMains; }
    const TArgs* Record(IMainBehaviour* main) const {
        auto it = _knowingDictionary.find(MainRef(main));
        return it == _knowingDictionary.end() ? nullptr : &it->second;
    }

  protected:
    // The new, unclamped percentage of one tracked main.
    virtual float UpdateDetectionPercentage(IMainBehaviour* main, TArgs args) {
        (void)main;
        (void)args;
        return 0.0f;
    }
    // Whether a newly sensed main is tracked, and its first record.
    virtual bool EvaluateMainAndCreateInitialArgs(IMainBehaviour* main, TArgs& createdArgs) {
        (void)main;
        createdArgs = TArgs();
        return true;
    }

    void OnActorEnter() override {
        MonoStateComponent::OnActorEnter();
        IVariableBlackboard* board = this->VariableBlackboard();
        _detectionComponent.Get(board);
        _processDictionary.Get(board);
        _relatedKnowProcessDictionary.Get(board);
        _selfOwnedColliderToIgnore.Get(board);
        _component = _detectionComponent.Variable() ? _detectionComponent.Value() : nullptr;
        if (DetectionComponent* component = _component.Get()) {
            component->IgnoredGameObjects().clear();
            if (_selfOwnedColliderToIgnore.Variable()) {
                if (const ListColliderCVK::TList own = _selfOwnedColliderToIgnore.Value()) {
                    for (const platform::Ref<platform::Collider>& collider : *own) {
                        if (const platform::Collider* live = collider.Get())
                            component->IgnoredGameObjects().insert(live->GetSceneObject());
                    }
                }
            }
            component->BeginIfNot();
            component->onMasterEnter().template Add<&DetectionState::OnMasterEnter>(*this);
            component->onMasterExit().template Add<&DetectionState::OnMasterExit>(*this);
        }
        if (IUpdateBehaviour* update = this->UpdateBehaviour())
            update->AddOnUpdate(UpdateAction::Bind<&DetectionState::OnUpdate>(*this));
    }
    void OnActorExit() override {
        MonoStateComponent::OnActorExit();
        if (DetectionComponent* component = _component.Get()) {
            component->onMasterEnter().template Remove<&DetectionState::OnMasterEnter>(*this);
            component->onMasterExit().template Remove<&DetectionState::OnMasterExit>(*this);
            component->StopIfNot();
        }
        if (IUpdateBehaviour* update = this->UpdateBehaviour())
            update->RemoveOnUpdate(UpdateAction::Bind<&DetectionState::OnUpdate>(*this));
    }

    DetectionComponent* Component() const { return _component.Get(); }

  private:
    std::shared_ptr<MainToFloatDictionary> Percentages() {
        return _relatedKnowProcessDictionary.Variable() ? _relatedKnowProcessDictionary.Value() : nullptr;
    }
    std::shared_ptr<MainToIntDictionary> Processes() {
        return _processDictionary.Variable() ? _processDictionary.Value() : nullptr;
    }

    void OnMasterEnter(const DetectionArgs& args) {
        IMainBehaviour* main = args.OtherMain.Get();
        if (!main) return;
        const MainRef key(main);
        if (auto it = _knowingDictionary.find(key); it != _knowingDictionary.end()) {
            it->second.IsBeingKnown = true;
            return;
        }
        TArgs created;
        if (!EvaluateMainAndCreateInitialArgs(main, created)) return;
        _knowingDictionary.emplace(key, created);
        _currentMains.push_back(key);
        if (const auto percentages = Percentages()) (*percentages)[key] = 0.0f;
        if (auto* behaviour = dynamic_cast<MainBehaviour*>(main))
            behaviour->onMainStop().template Add<&DetectionState::OnDetectedMainStop>(*this);
        if (const auto processes = Processes()) ++(*processes)[key];
    }
    void OnMasterExit(const DetectionArgs& args) {
        auto it = _knowingDictionary.find(args.OtherMain);
        if (it != _knowingDictionary.end()) it->second.IsBeingKnown = false;
    }
    void OnDetectedMainStop(IMainBehaviour& main) { HandleCompleteRemoval(MainRef(&main)); }

    void OnUpdate() {
        const auto percentages = Percentages();
        for (const MainRef& main : _currentMains) {
            TArgs record = _knowingDictionary[main];
            const float p = platform::Mathf::Clamp01(UpdateDetectionPercentage(main.Get(), record));
            record.DetectionPercentage = p;
            if (percentages) (*percentages)[main] = p;
            if (p == 0.0f) {
                if (percentages) percentages->erase(main);
                _forgottenPerIteration.push_back(main);
            }
            _knowingDictionary[main] = record;
        }
        while (!_forgottenPerIteration.empty()) {
            const MainRef main = _forgottenPerIteration.front();
            HandleCompleteRemoval(main);
            _forgottenPerIteration.erase(_forgottenPerIteration.begin());
        }
    }

  public:
    // Drops one tracked main, with its published entries and its stop subscription.
    void HandleCompleteRemoval(const MainRef& main) {
        if (const auto percentages = Percentages()) percentages->erase(main);
        _knowingDictionary.erase(main);
        std::erase(_currentMains, main);
        if (const auto processes = Processes()) {
            if (auto it = processes->find(main); it != processes->end() && --it->second < 1)
                processes->erase(it);
        }
        if (auto* behaviour = dynamic_cast<MainBehaviour*>(main.Get()))
            behaviour->onMainStop().template Remove<&DetectionState::OnDetectedMainStop>(*this);
    }

  private:
    platform::Ref<DetectionComponent> _component;
    std::unordered_map<MainRef, TArgs> _knowingDictionary;
    std::vector<MainRef> _currentMains;
    std::vector<MainRef> _forgottenPerIteration;
};

// The records of the two meters: the sensed main's noise (or visibility) and movement transform
// variables, held so that later changes of their values reach the meter.
struct KnightHearingArgs {
    bool IsBeingKnown = false;
    float DetectionPercentage = 0.0f;
    HeldVariable<float> Noise;
    HeldVariable<platform::Ref<platform::Transform>> MoveTransform;
};
struct KnightSeeingArgs {
    bool IsBeingKnown = false;
    float DetectionPercentage = 0.0f;
    HeldVariable<float> Visibility;
    HeldVariable<platform::Ref<platform::Transform>> MoveTransform;
};

namespace detail {
// Rises by intensity / distance x rate while inside, falls by distance x intensity x rate outside.
float KnightMeterRule(DetectionComponent* component, bool inside, float percentage, float intensity,
                      const HeldVariable<platform::Ref<platform::Transform>>& moveTransform, float rise,
                      float fall);
// The main's blackboard variables of both keys, or false when it lacks either.
bool KnightMeterVariables(IMainBehaviour* main, const floatCVK* intensityKey,
                          const TransformCVK* moveTransformKey, HeldVariable<float>& intensity,
                          HeldVariable<platform::Ref<platform::Transform>>& moveTransform);
}  // namespace detail

// The two meters differ only in the names of their rates, their intensity key and their record's
// intensity variable.
template <class Derived, class TArgs, class TAuthored, auto Rise, auto Fall, auto IntensityKey,
          auto Intensity>
class KnightMeterState : public DetectionState<Derived, TArgs>, public TAuthored {
  public:
    KnightMeterState() = default;
    KnightMeterState(const KnightMeterState& o) : DetectionState<Derived, TArgs>(o), TAuthored(o) {}

  protected:
    void OnActorEnter() override {
        (this->*Rise).Get(this->VariableBlackboard());
        (this->*Fall).Get(this->VariableBlackboard());
        DetectionState<Derived, TArgs>::OnActorEnter();
    }
    float UpdateDetectionPercentage(IMainBehaviour* main, TArgs args) override {
        (void)main;
        IVariable<float>* intensity = (args.*Intensity).Get();
        auto rate = [](VarField<floatCVK, float>& field) { return field.Variable() ? field.Value() : 0.0f; };
        return detail::KnightMeterRule(this->Component(), args.IsBeingKnown, args.DetectionPercentage,
                                       intensity ? intensity->Value() : 0.0f, args.MoveTransform,
                                       rate(this->*Rise), rate(this->*Fall));
    }
    bool EvaluateMainAndCreateInitialArgs(IMainBehaviour* main, TArgs& createdArgs) override {
        createdArgs = TArgs();
        if (!detail::KnightMeterVariables(main, (this->*IntensityKey).Get(), this->_moveTransformCVK.Get(),
                                          createdArgs.*Intensity, createdArgs.MoveTransform))
            return false;
        createdArgs.IsBeingKnown = true;
        return true;
    }
};

struct KnightHearDetectionStateAuthored {
    VarField<floatCVK, float> _hearingRate;
    VarField<floatCVK, float> _unhearingRate;
    platform::Ref<floatCVK> _noiseGenerationCVK;
    platform::Ref<TransformCVK> _moveTransformCVK;
};

// Hearing: fills faster the nearer and louder the main is.
class KnightHearDetectionState final
    : public KnightMeterState<
          KnightHearDetectionState, KnightHearingArgs, KnightHearDetectionStateAuthored,
          &KnightHearDetectionStateAuthored::_hearingRate, &KnightHearDetectionStateAuthored::_unhearingRate,
          &KnightHearDetectionStateAuthored::_noiseGenerationCVK, &KnightHearingArgs::Noise> {};

struct KnightSeeingDetectionStateAuthored {
    VarField<floatCVK, float> _seeingRate;
    VarField<floatCVK, float> _unseeingRate;
    platform::Ref<floatCVK> _visibilityCVK;
    platform::Ref<TransformCVK> _moveTransformCVK;
};

// Sight: fills faster the nearer and more visible the main is.
class KnightSeeingDetectionState final
    : public KnightMeterState<
          KnightSeeingDetectionState, KnightSeeingArgs, KnightSeeingDetectionStateAuthored,
          &KnightSeeingDetectionStateAuthored::_seeingRate,
          &KnightSeeingDetectionStateAuthored::_unseeingRate,
          &KnightSeeingDetectionStateAuthored::_visibilityCVK, &KnightSeeingArgs::Visibility> {};

struct KnightDetectionPercentageAgainstPlayerAuthored {
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Image> _slider;
    VarField<IMainBehaviourCVK, platform::InterfaceRef<IMainBehaviour>> _player;
    VarField<MainToFloatDictionaryCVK, std::shared_ptr<MainToFloatDictionary>> _seeingProcessDictionary;
    VarField<MainToFloatDictionaryCVK, std::shared_ptr<MainToFloatDictionary>> _hearingProcessDictionary;
    // Raised when the total reaches 1; optional.
    platform::Ref<EventSignalContainer> _onFullyDetectedPlayerEvent;
    platform::Ref<RelationStackDefinition> _detectedEventCharacterStack;
    VarField<IMainBehaviourCVK, platform::InterfaceRef<IMainBehaviour>> _setDetectingMainCharacter;
};

// Shows how close one agent is to noticing the player: seeing plus hearing as a filled image that
// fades in while above 0 and out otherwise, with an event once per rise to full detection.
class KnightDetectionPercentageAgainstPlayer final
    : public platform::Cloneable<KnightDetectionPercentageAgainstPlayer, MonoStateComponent>,
      public KnightDetectionPercentageAgainstPlayerAuthored {
  public:
    static constexpr float kFadeSeconds = 0.5f;

    KnightDetectionPercentageAgainstPlayer() = default;
    KnightDetectionPercentageAgainstPlayer(const KnightDetectionPercentageAgainstPlayer& o)
        : Cloneable(o), KnightDetectionPercentageAgainstPlayerAuthored(o) {}

    bool HasDetectedEvent() const { return static_cast<bool>(_onFullyDetectedPlayerEvent); }
    bool CompletelyDetectedPlayer() const { return _completelyDetectedPlayer; }

  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();

    Timer _timer{kFadeSeconds};
    bool _completelyDetectedPlayer = false;
};

}  // namespace varnel
