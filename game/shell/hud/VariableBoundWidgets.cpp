/*
 * Ties HUD elements to blackboard variables: sliders, images, texts and buttons follow a value, a
 * panel follows show and hide events, and a marker follows a tracked transform on screen. The
 * value widgets look their variable up when the game mode starts or the application prepares,
 * register a callback on it or on a signal, and draw once themselves because a callback reports
 * later changes only. The panel and marker states register on entry and unregister on exit.
 * Removing a callback takes the same method and object that were used to add it.
 */
#include "game/shell/hud/VariableBoundWidgets.h"

#include <string>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/foundation/engine/KImageExtensions.h"
#include "framework/foundation/math/VMath.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/core/CultureText.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Screen.h"

namespace qv {

namespace {

// The text a value prints as; a value with no text form prints its type's name.
std::string ValueText(const platform::Boxed& value) {
    if (const auto* text = value.TryGet<std::string>()) return *text;
    if (const auto* number = value.TryGet<int>()) return std::to_string(*number);
    if (const auto* number = value.TryGet<float>()) return platform::CultureText::Float(*number);
    if (const auto* flag = value.TryGet<bool>()) return *flag ? "True" : "False";
    return value.Type().Name();
}

}  // namespace

// --- GameModeActorValueSliderDisplay

void GameModeActorValueSliderDisplay::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    if (_useGlobalBlackboard) _actor = _actorCVK->GetGlobal(*_blackboardKey)->Value();
    varnel::IVariableBlackboard& board = _actor->VariableBlackboard();
    _current.Set(board.Get<float>(*_currentCVK));
    _max.Set(board.Get<float>(*_maxCVK));
    _min.Set(board.Get<float>(*_minCVK));
    Listen(true);
    // Seeding the shown value with the target first makes the opening draw land on it: a lerp
    // between two equal numbers gives that number. The argument passed below is ignored.
    _currentLerpPercentage = Fraction();
    OnValueChanged(0.0f);
}

void GameModeActorValueSliderDisplay::OnGameModeFinalize(bool wasFinalized) {
    VizizozGameModeBehaviour::OnGameModeFinalize(wasFinalized);
    Listen(false);
}

void GameModeActorValueSliderDisplay::Listen(bool add) {
    // One bound callback serves all three variables, because a change of the minimum or maximum
    // moves the fraction just as a change of the current value does.
    auto callback =
        varnel::IVariable<float>::ValueCallback::Bind<&GameModeActorValueSliderDisplay::OnValueChanged>(
            *this);
    for (varnel::HeldVariable<float>* held : {&_current, &_max, &_min}) {
        varnel::IVariable<float>* variable = held->Get();
        if (!variable) continue;
        if (add) {
            variable->onVariableValueChanged().Add(callback);
        } else {
            variable->onVariableValueChanged().Remove(callback);
        }
    }
}

float GameModeActorValueSliderDisplay::Fraction() const {
    // Needs all three variables to be resolved. A fraction of 0.25 becomes 0.75 when _inverse is
    // set, so the display empties as the value rises.
    const float f =
        varnel::VMath::GetPercentage(_min.Get()->Value(), _max.Get()->Value(), _current.Get()->Value());
    return _inverse ? 1.0f - f : f;
}

void GameModeActorValueSliderDisplay::OnValueChanged(const float& value) {
    (void)value;
    _lerpTarget = Fraction();
    if (_lerpToValue) {
        _currentLerpPercentage = platform::Mathf::Lerp(_currentLerpPercentage, _lerpTarget,
                                                       _lerpSpeed * platform::Time::UnscaledDeltaTime());
        Show(_currentLerpPercentage);
    } else {
        Show(_lerpTarget);
    }
}

void GameModeActorValueSliderDisplay::Show(float value) {
    switch (_mode) {
        case Mode::Slider:
            if (_slider) _slider->SetValue(value);
            break;
        case Mode::ImageFill:
            if (_image) _image->fillAmount = value;
            break;
        case Mode::CanvasGroup:
            if (_canvasGroup) _canvasGroup->alpha = value;
            break;
    }
}

// --- GameModeBlackboardIntText

void GameModeBlackboardIntText::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    _displayedVariable.Set(varnel::GlobalBlackboardKeeper::GetVariable(*_blackboardKey, *_variableKey));
    _displayedVariable.Get()->onVariableValueChanged().Add(
        varnel::IVariable<int>::ValueCallback::Bind<&GameModeBlackboardIntText::Refresh>(*this));
    _isRegistered = true;
    Refresh(_displayedVariable.Get()->Value());
}

void GameModeBlackboardIntText::Refresh(const int& value) {
    // The addition changes the printed number alone, not the variable: with value 4, addition 1,
    // prefix "Level " and suffix "/10" the text is "Level 5/10".
    if (_text) _text->SetText(_prefix + std::to_string(value + _addition) + _suffix);
}

void GameModeBlackboardIntText::OnValidDestroy() {
    VizizozGameModeBehaviour::OnValidDestroy();
    if (!_isRegistered || !_displayedVariable.Get()) return;
    _displayedVariable.Get()->onVariableValueChanged().Remove(
        varnel::IVariable<int>::ValueCallback::Bind<&GameModeBlackboardIntText::Refresh>(*this));
}

// --- GameModeBlackboardValueText

void GameModeBlackboardValueText::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    // The order counts: the keys are tested before they are dereferenced, and the blackboard's
    // presence before Get asks for it.
    const bool found = _blackboardKey && _variableKey &&
                       varnel::GlobalBlackboardKeeper::Contains(*_blackboardKey) &&
                       varnel::GlobalBlackboardKeeper::Get(*_blackboardKey).HasKey(*_variableKey, true);
    if (!found) {
        platform::Log::Error("bb " + (_blackboardKey ? _blackboardKey->Name() : std::string()) +
                             " is not contained in global bb's or bb does not contain the key " +
                             (_variableKey ? _variableKey->Name() : std::string()));
        // _isRegistered stays false on this path, so OnValidDestroy does not try to remove a
        // callback that was never added.
        return;
    }
    _displayedVariable.Set(&varnel::GlobalBlackboardKeeper::GetVariableBoxed(*_blackboardKey, *_variableKey));
    // The untyped change event hands over the variable itself, and Refresh reads it boxed; that is
    // how one widget can print a text, a number or a flag alike.
    _displayedVariable.Get()->onVariableChanged().Add(
        varnel::IVariable<>::ChangedEvent::DelegateType::Bind<&GameModeBlackboardValueText::Refresh>(*this));
    _isRegistered = true;
    Refresh(*_displayedVariable.Get());
}

void GameModeBlackboardValueText::Refresh(varnel::IVariable<>& variable) {
    if (_text) _text->SetText(_prefix + ValueText(variable.BoxedValue()) + _suffix);
}

void GameModeBlackboardValueText::OnValidDestroy() {
    VizizozGameModeBehaviour::OnValidDestroy();
    if (!_isRegistered || !_displayedVariable.Get()) return;
    _displayedVariable.Get()->onVariableChanged().Remove(
        varnel::IVariable<>::ChangedEvent::DelegateType::Bind<&GameModeBlackboardValueText::Refresh>(*this));
}

// --- SetIntTextFromBlackboard

void SetIntTextFromBlackboard::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    variable.Set(CVK->GetGlobal(*BlackboardKey));
    Refresh();
    // The text follows this signal, not the variable: a new value appears at the next raise.
    // Without a signal the text keeps what was shown at prepare.
    if (EventSignal) EventSignal->Register<&SetIntTextFromBlackboard::Refresh>(*this);
}

void SetIntTextFromBlackboard::Refresh() {
    if (!variable.Get()) variable.Set(CVK->GetGlobal(*BlackboardKey));
    if (Text) Text->SetText(Prefix + std::to_string(variable.Get()->Value()) + Suffix);
}

void SetIntTextFromBlackboard::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    if (EventSignal) EventSignal->Unregister<&SetIntTextFromBlackboard::Refresh>(*this);
}

// --- BoolVariableDependentButton

void BoolVariableDependentButton::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    // A global variable that cannot be found ends the setup before the button is looked up, so the
    // button and its images stay as they are and no callback is added.
    if (boolVariableData.IsGlobal() &&
        !(boolVariableData.Key && boolVariableData.BlackboardKey &&
          boolVariableData.Key->GlobalContains(*boolVariableData.BlackboardKey))) {
        platform::Log::Message(kNotGlobalLine);
        return;
    }
    button = GetComponent<platform::Button>();
    if (!button) return;
    // The colours must be noted before the first OnValueChanged, which may darken the images;
    // noted later, a darkened shade would pass for the default.
    for (const auto& image : images)
        if (image) defaultColors[image] = image->color;
    boolVariableData.Get(nullptr);
    // IsControlling may be called before this has run, and the flag keeps it from reading a value
    // that is not there yet.
    _resolved = boolVariableData.Variable() != nullptr;
    boolVariableData.AddOnVariableValueChanged(
        varnel::VarField<varnel::boolCVK,
                         bool>::ValueCallback::Bind<&BoolVariableDependentButton::OnValueChanged>(*this));
    OnValueChanged(boolVariableData.Value());
}

void BoolVariableDependentButton::OnValueChanged(const bool& value) {
    if (!_isControlling || !button) return;
    button->interactable = value;
    if (!changeColorOnDisable) return;
    for (const auto& [image, color] : defaultColors) {
        if (!image) continue;
        // Dimming starts from the noted default rather than the present colour, so a second false
        // does not darken it further. With a multiplier of 0.5, red, green and blue of 0.8, 0.6
        // and 0.4 become 0.4, 0.3 and 0.2, and alpha is kept.
        image->color =
            value ? color
                  : platform::Color(color.r * disabledColorMultiplier, color.g * disabledColorMultiplier,
                                    color.b * disabledColorMultiplier, color.a);
    }
}

void BoolVariableDependentButton::IsControlling(bool value) {
    if (_isControlling == value) return;
    _isControlling = value;
    // Taking control back applies the present value, which may have changed without effect
    // meanwhile. Giving control up leaves the button as it is.
    if (value && _resolved) OnValueChanged(boolVariableData.Value());
}

// --- SimpleHideShowPanelState

void SimpleHideShowPanelState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    SetAlpha(0.0f);
    if (_showEvent) _showEvent->Register<&SimpleHideShowPanelState::Show>(*this);
    if (_hideEvent) _hideEvent->Register<&SimpleHideShowPanelState::Hide>(*this);
}

void SimpleHideShowPanelState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (_showEvent) _showEvent->Unregister<&SimpleHideShowPanelState::Show>(*this);
    if (_hideEvent) _hideEvent->Unregister<&SimpleHideShowPanelState::Hide>(*this);
}

void SimpleHideShowPanelState::SetAlpha(float alpha) {
    if (_useCanvasGroup) {
        if (_canvasGroup) _canvasGroup->alpha = alpha;
    } else if (_image) {
        varnel::KImageExtensions::SetAlpha(*_image, alpha);
    }
}

void SimpleHideShowPanelState::Show() { SetAlpha(1.0f); }

void SimpleHideShowPanelState::Hide() {
    // A canvas group disappears at once, while an image fades out over half a second.
    if (_useCanvasGroup) {
        if (_canvasGroup) _canvasGroup->alpha = 0.0f;
    } else if (_image) {
        _image->CrossFadeAlpha(0.0f, 0.5f, true);
    }
}

// --- ShowMarkerOnUIState

void ShowMarkerOnUIState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    varnel::IVariableBlackboard* board = VariableBlackboard();
    _transfromToShowMarkerOn.Get(board);
    _markerTransform.Get(board);
    _markerInUI.Get(board);
    _outsideOfScreenSprite.Get(board);
    _insideOfScreenSprite.Get(board);
    _screenOffset.Get(board);
    // Worked out here so that OnUpdate has only comparisons to make. On a 1920 by 1080 screen with
    // an offset of 50 by 50, the bounds run from 50 to 1870 across and from 50 to 1030 in height.
    _screenResolution = {static_cast<float>(platform::Screen::Width()),
                         static_cast<float>(platform::Screen::Height())};
    _middleOfScreen = _screenResolution * 0.5f;
    _minBounds = _screenOffset.Value();
    _maxBounds = _screenResolution - _screenOffset.Value();
}

void ShowMarkerOnUIState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    _camera = platform::Camera::Main();
    if (varnel::IUpdateBehaviour* update = UpdateBehaviour())
        update->AddOnUpdate(varnel::UpdateAction::Bind<&ShowMarkerOnUIState::OnUpdate>(*this));
}

void ShowMarkerOnUIState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (varnel::IUpdateBehaviour* update = UpdateBehaviour())
        update->RemoveOnUpdate(varnel::UpdateAction::Bind<&ShowMarkerOnUIState::OnUpdate>(*this));
}

void ShowMarkerOnUIState::OnUpdate() {
    platform::Transform* tracked = _transfromToShowMarkerOn.Value().Get();
    // Without a camera or a tracked transform the marker is left as it was, neither moved nor
    // hidden.
    if (!_camera || !tracked) return;
    const platform::Vector3 p = _camera->WorldToScreenPoint(tracked->Position());
    // The comparisons are strict, so a point exactly on a bound counts as outside.
    const bool inside = _minBounds.x < p.x && p.x < _maxBounds.x && _minBounds.y < p.y && p.y < _maxBounds.y;
    if (inside) {
        if (_showIfInsideOffScreen) {
            ShowMarker(_insideOfScreenSprite.Value().Get(), {p.x, p.y});
        } else {
            HideMarker();
        }
    } else if (_showIfOutsideOffScreen) {
        // Pins the marker to the edge of the bounds: with 50 to 1870 across, a point at 2400 is
        // drawn at 1870, and its height is kept if that already lies within bounds.
        ShowMarker(_outsideOfScreenSprite.Value().Get(),
                   {platform::Mathf::Clamp(p.x, _minBounds.x, _maxBounds.x),
                    platform::Mathf::Clamp(p.y, _minBounds.y, _maxBounds.y)});
    } else {
        HideMarker();
    }
}

void ShowMarkerOnUIState::ShowMarker(platform::Sprite* sprite, platform::Vector2 at) {
    if (platform::Image* marker = _markerInUI.Value().Get()) {
        // This runs on every update while the marker shows, so the object and the sprite are
        // touched only when they differ.
        if (!marker->GetSceneObject()->ActiveSelf()) marker->GetSceneObject()->SetActive(true);
        if (marker->sprite.Get() != sprite) marker->sprite = sprite;
    }
    if (platform::Transform* moved = _markerTransform.Value().Get()) moved->SetPosition({at.x, at.y, 0.0f});
}

void ShowMarkerOnUIState::HideMarker() {
    platform::Image* marker = _markerInUI.Value().Get();
    if (marker && marker->GetSceneObject()->ActiveSelf()) marker->GetSceneObject()->SetActive(false);
}

// --- BaseUIBlackboardVBO

void BaseUIBlackboardVBO::ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) {
    _currentPanel.InstallVariableTo(blackboard, false, {});
}

// --- Widgets placed in a copied hierarchy show on the copy's own elements.

void GameModeActorValueSliderDisplay::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_slider);
    map.RemapInPlace(_image);
    map.RemapInPlace(_canvasGroup);
}

void GameModeBlackboardIntText::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_text);
}

void GameModeBlackboardValueText::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_text);
}

void SetIntTextFromBlackboard::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(Text);
}

void BoolVariableDependentButton::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    // Taken by reference so that the list's own entries are changed; remapping a copy would leave
    // them on the source's images.
    for (auto& image : images) map.RemapInPlace(image);
}

}  // namespace qv
