/*
 * Looks up blackboard variables by key and applies them to a panel: it jumps clips to their end,
 * writes values into texts, drives a toggle's animator and fills the blackboards. The blackboard
 * classes create the variables that the mock states find again through their own keys, so both
 * sides have to use matching keys. The text displayers and the toggle visual subscribe when they
 * start and unsubscribe on the way out with the same method and object.
 */
#include "framework/ui/panels/PanelSideComponents.h"

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/foundation/serialization/StringRead.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {

// Jumps the animation player to the end of an opening or closing clip.
constexpr float kMockNormalizedTime = 0.99f;

template <class TKey>
auto* Resolve(const platform::Ref<TKey>& key, IVariableBlackboard* board) {
    // Null stands for an unset key, no board or a lookup that found nothing, so callers need only
    // one check.
    return key && board ? key->Get(*board) : nullptr;
}

template <class TKey>
auto ValueIn(const platform::Ref<TKey>& key, IVariableBlackboard* board) {
    auto* variable = Resolve(key, board);
    // A variable that holds an empty reference also ends as null here, just like a missing
    // variable.
    return variable ? variable->Value().Get() : nullptr;
}

void PlayToEnd(platform::AnimationDeck* deck, AnimationClipField& clip) {
    platform::AnimationClip* played = clip.Value().Get();
    if (deck && played) deck->PlayFromStartAt(*played, kMockNormalizedTime);
}

// The value as display text: texts as they are, numbers and truth values as the invariant form
// writes them, engine objects by name; an empty or null value shows nothing.
std::string DisplayText(const platform::Boxed& value) {
    if (value.IsMissing() || value.IsNullReference()) return {};
    if (const auto* text = value.TryGet<std::string>()) return *text;
    if (const auto* number = value.TryGet<int>()) return std::to_string(*number);
    if (const auto* number = value.TryGet<float>()) return StringRead::FloatText(*number);
    // Spelled out by hand, since std::to_string(true) would give "1".
    if (const auto* truth = value.TryGet<bool>()) return *truth ? "True" : "False";
    // The box may hold a reference that is itself null. The second test stops it from being
    // dereferenced, and the result falls through to empty text.
    if (auto object = value.TryUnbox<platform::Ref<platform::Object>>(); object && *object)
        return (*object)->Name();
    return {};
}

// A key that is not set gives no variable.
template <class K, class... Value>
void AddIfKeyed(KeyDictionary& dictionary, const platform::Ref<K>& key, const Value&... value) {
    // The values are optional: with none given, as for the two pool keys, CreateVariable is called
    // without arguments.
    if (key) dictionary.Add(DictionaryKey::Store(*key), key->CreateVariable(value...));
}

}  // namespace

void PanelMockState::Enter(MonoStateComponent& state) {
    IVariableBlackboard* board = state.VariableBlackboard();
    // Kept for Exit, which is given no board to look it up in. A failed lookup stores null, so
    // nothing is left over from an earlier entry.
    _immediateTrigger = Resolve(_immediateTriggerCVK, board);
    platform::AnimationDeck* deck = ValueIn(_clipdeckCVK, board);
    // Has to come before PlayToEnd, which reads the field through Value() and has no board to
    // resolve it with.
    _clip.Get(board);
    PlayToEnd(deck, _clip);
    // Reached even when the deck or the clip is missing, so an incomplete panel does not hold the
    // state open.
    state.FinishIfNot();
}

void PanelMockState::Exit() {
    if (_immediateTrigger) _immediateTrigger->SetValue(false);
}

void InitializeAnimatedPanelMockState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    platform::SceneObject* parent = ValueIn(_panelMainParentCVK, board);
    platform::CanvasGroup* group = ValueIn(_panelCanvasGroupCVK, board);
    platform::AnimationDeck* deck = ValueIn(_clipdeckCVK, board);
    _closingClip.Get(board);
    // Activated before the clip is played, so that a deck placed below this parent is already
    // active when it is told to play.
    if (parent) parent->SetActive(true);
    PlayToEnd(deck, _closingClip);
    if (group) group->blocksRaycasts = false;
    FinishIfNot();
}

void GlobalBlackboardVariableTextDisplayer::OnActorEnter() {
    // Cleared before the early return, so an entry with an unset key leaves OnActorExit nothing to
    // unsubscribe from.
    variable = nullptr;
    if (!_blackboardKey || !_variableKey) return;
    IVariableBlackboard& board = GlobalBlackboardKeeper::Get(*_blackboardKey);
    variable = &board.GetBoxed(_variableKey->VariableID());
    // Shows the present value first, as the subscription below only reports later changes.
    Display();
    variable->onVariableChanged().Add<&GlobalBlackboardVariableTextDisplayer::OnChanged>(*this);
}

void GlobalBlackboardVariableTextDisplayer::OnActorExit() {
    if (variable)
        variable->onVariableChanged().Remove<&GlobalBlackboardVariableTextDisplayer::OnChanged>(*this);
    variable = nullptr;
}

void GlobalBlackboardVariableTextDisplayer::OnChanged(IVariable<>&) { Display(); }

void GlobalBlackboardVariableTextDisplayer::Display() {
    // With no variable or an empty value the prefix and suffix still appear: "Gold: " and " g"
    // give "Gold:  g".
    if (platform::Text* text = _text.Get())
        text->SetText(_prefixText + (variable ? DisplayText(variable->BoxedValue()) : std::string()) +
                      _suffixText);
}

void IndexVariableTextDisplayer::OnActorEnter() {
    variable = nullptr;
    if (!_blackboardKey || !_variableKey) return;
    variable = _variableKey->Get(GlobalBlackboardKeeper::Get(*_blackboardKey));
    // Unlike GetBoxed above, this lookup gives a pointer that can be null, and then the text is
    // left as it was.
    if (!variable) return;
    Display(variable->Value());
    variable->onVariableValueChanged().Add<&IndexVariableTextDisplayer::OnChanged>(*this);
}

void IndexVariableTextDisplayer::OnActorExit() {
    if (variable) variable->onVariableValueChanged().Remove<&IndexVariableTextDisplayer::OnChanged>(*this);
    variable = nullptr;
}

void IndexVariableTextDisplayer::OnChanged(const int& value) { Display(value); }

void IndexVariableTextDisplayer::Display(int value) {
    // Widened before adding so the sum cannot overflow: 2147483647 with an addition of 1 shows
    // 2147483648.
    if (platform::Text* text = _text.Get())
        text->SetText(_prefixText + std::to_string(static_cast<long long>(value) + _addition) + _suffixText);
}

void ToggleVisual::Start() {
    platform::Toggle* toggle = _toggle.Get();
    if (!toggle) return;
    toggle->onValueChanged().Add<&ToggleVisual::OnValueChanged>(*this);
    // Goes straight to the state that fits the current value. Triggers are kept for real changes,
    // so the toggle does not play a change animation when it first appears.
    if (platform::Animator* animator = _toggleAnimator.Get())
        animator->Play(toggle->IsOn() ? _activeStateName : _inactiveStateName, 0);
}

void ToggleVisual::OnDestroy() {
    if (platform::Toggle* toggle = _toggle.Get())
        toggle->onValueChanged().Remove<&ToggleVisual::OnValueChanged>(*this);
}

// Looks up both references again on each change, so a missing animator skips only that animation
// and the subscription stays in place.
void ToggleVisual::OnValueChanged(bool) {
    platform::Toggle* toggle = _toggle.Get();
    platform::Animator* animator = _toggleAnimator.Get();
    if (toggle && animator) animator->SetTrigger(toggle->IsOn() ? _activeTriggerName : _inactiveTriggerName);
}

KeyDictionary UICanvasBlackboard::CreateBlackboard() {
    KeyDictionary dictionary;
    AddIfKeyed(dictionary, AllPanelsCVK, AllPanels);
    AddIfKeyed(dictionary, PanelGroupControlsCVK, PanelGroupControls);
    AddIfKeyed(dictionary, MainFlowCVK, MainFlow);
    AddIfKeyed(dictionary, ScriptableObjectPoolCVK);
    AddIfKeyed(dictionary, GameObjectPoolCVK);
    return dictionary;
}

KeyDictionary UIPanelBlackboard::CreateBlackboard() {
    KeyDictionary dictionary;
    AddIfKeyed(dictionary, PanelCanvasGroupCVK, PanelCanvasGroup);
    AddIfKeyed(dictionary, PanelMainParentCVK, PanelMainParent);
    return dictionary;
}

void ActivationAnimatedUIPanelVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // Only the key is tested. With the key set, the Clipdeck reference is written as it stands,
    // even when it is empty.
    if (ClipdeckCVK) blackboard.SetValueOrCreateNewAndSet(*ClipdeckCVK, platform::Boxed(Clipdeck));
    _openingAnimationClip.InstallVariableTo(blackboard, false, nullptr);
    _closingAnimationClip.InstallVariableTo(blackboard, false, nullptr);
}

}  // namespace varnel
