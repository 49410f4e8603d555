/*
 * Computes how an awareness meter rises or falls, finds the blackboard variables it needs, and
 * displays the total for the player. KnightMeterVariables runs when a main not yet tracked is
 * sensed and holds its variables; KnightMeterRule then turns their current values into the next
 * percentage. The display state looks the player up in the seeing and hearing dictionaries and
 * drives an event, a fade and a fill image from the sum.
 */
#include "framework/detection/perception/DetectionMeters.h"

#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace varnel {

namespace detail {

float KnightMeterRule(DetectionComponent* component, bool inside, float percentage, float intensity,
                      const HeldVariable<platform::Ref<platform::Transform>>& moveTransform, float rise,
                      float fall) {
    const platform::Transform* target = moveTransform.Get() ? moveTransform.Get()->Value().Get() : nullptr;
    // Without a sensor or a target the meter stands still instead of falling.
    if (!component || !target) return percentage;
    const float d = platform::Vector3::Distance(component->GetTransform()->Position(), target->Position());
    const float dt = platform::Time::DeltaTime();
    // Falling grows with distance, rising shrinks with it. With intensity 0.5, rate 2 and a step
    // of 0.1 s, a main 4 units away adds 0.5 / 4 * 2 * 0.1 = 0.025 while inside and loses 4 * 0.5
    // * 2 * 0.1 = 0.4 while outside. Neither result is clamped here; DetectionState::OnUpdate does
    // that.
    if (!inside) return percentage - d * intensity * fall * dt;
    // At the sensor itself any sound (or sight) fills the meter; silence leaves it.
    if (d == 0.0f) return intensity > 0.0f ? 1.0f : percentage;
    return percentage + (intensity / d) * rise * dt;
}

bool KnightMeterVariables(IMainBehaviour* main, const floatCVK* intensityKey,
                          const TransformCVK* moveTransformKey, HeldVariable<float>& intensity,
                          HeldVariable<platform::Ref<platform::Transform>>& moveTransform) {
    auto* owner = KGameObjectExtension::ComponentInterfaceAs<IVariableBlackboardOwner>(main);
    if (!owner || !intensityKey || !moveTransformKey) return false;
    IVariableBlackboard& board = owner->VariableBlackboard();
    // Without its position each frame the meter could not follow the main.
    if (!board.HasKey(*intensityKey) || !board.HasKey(*moveTransformKey)) return false;
    intensity.Set(board.Get<float>(*intensityKey));
    moveTransform.Set(board.Get<platform::Ref<platform::Transform>>(*moveTransformKey));
    return intensity.Get() && moveTransform.Get();
}

}  // namespace detail

// ---- KnightDetectionPercentageAgainstPlayer

void KnightDetectionPercentageAgainstPlayer::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* board = VariableBlackboard();
    // Resolved only when an event is set, since OnUpdate writes it only together with that event.
    if (HasDetectedEvent()) _setDetectingMainCharacter.Get(board);
    _player.Get(board);
    _seeingProcessDictionary.Get(board);
    _hearingProcessDictionary.Get(board);
}

void KnightDetectionPercentageAgainstPlayer::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (IUpdateBehaviour* update = UpdateBehaviour())
        update->AddOnUpdate(UpdateAction::Bind<&KnightDetectionPercentageAgainstPlayer::OnUpdate>(*this));
}

void KnightDetectionPercentageAgainstPlayer::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IUpdateBehaviour* update = UpdateBehaviour())
        update->RemoveOnUpdate(UpdateAction::Bind<&KnightDetectionPercentageAgainstPlayer::OnUpdate>(*this));
}

void KnightDetectionPercentageAgainstPlayer::OnUpdate() {
    const MainRef player = _player.Variable() ? _player.Value() : MainRef();
    auto entry = [&](auto& field) {
        const std::shared_ptr<MainToFloatDictionary> dictionary = field.Variable() ? field.Value() : nullptr;
        if (!dictionary) return 0.0f;
        auto it = dictionary->find(player);
        return it == dictionary->end() ? 0.0f : it->second;
    };
    const float t =
        platform::Mathf::Clamp01(entry(_seeingProcessDictionary) + entry(_hearingProcessDictionary));
    if (t >= 1.0f) {
        // The flag limits the event to once per rise: it stays set while the sum is at 1 and any
        // lower sum clears it. The detecting main is written before the event is raised, so
        // listeners can already read it.
        if (!_completelyDetectedPlayer) {
            if (EventSignalContainer* signal = _onFullyDetectedPlayerEvent.Get()) {
                if (const RelationStackDefinition* stack = _detectedEventCharacterStack.Get())
                    _setDetectingMainCharacter.SetValue(MainRef(stack->GetRelation().OwnerMain()));
                RaiseLocalEvent(signal);
            }
            _completelyDetectedPlayer = true;
        }
    } else {
        _completelyDetectedPlayer = false;
    }
    const float dt = platform::Time::DeltaTime();
    // The elapsed time doubles as the fade position: it runs forward while the sum is above 0 and
    // backward at 0. At 0.25 s the alpha is 0.25 / 0.5 = 0.5.
    _timer.SetElapsedTime(_timer.ElapsedTime() + (t > 0.0f ? dt : -dt));
    if (platform::CanvasGroup* group = _canvasGroup.Get()) group->alpha = _timer.ElapsedTime() / kFadeSeconds;
    if (platform::Image* image = _slider.Get()) image->fillAmount = t;
}

}  // namespace varnel
