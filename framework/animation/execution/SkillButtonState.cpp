/*
 * Turns pointer and keyboard presses into a change of tint and a start or stop event while the
 * state is running. Both input routes end in CheckoutDown and CheckoutUp, which compare against
 * one pressed flag, so a second press without a release between them raises nothing.
 */
#include "framework/animation/execution/SkillButtonState.h"

#include "platform/core/RefMap.h"
#include "platform/debug/BuildInfo.h"

namespace varnel {

void SkillButtonState::Paint(const platform::Color& color) {
    if (platform::Image* image = _image.Get()) image->color = color;
}

void SkillButtonState::OnActorEnter() {
    Paint(_unpressedColor);
    // The flag is kept outside the entered period, so a press begun before entry is announced
    // here, after the idle tint has been replaced.
    if (_isBeingPressed) {
        Paint(_pressedColor);
        _onStartPress.Raise(*this);
    }
    if (platform::BuildInfo::IsEditorOrWindowsPlayer()) {
        SubscribeUpdate();
        _keyboardSubscribed = true;
    }
}

void SkillButtonState::OnActorExit() {
    // Unsubscribes only what entry subscribed, which on other platforms is nothing.
    if (!_keyboardSubscribed) return;
    UnsubscribeUpdate();
    _keyboardSubscribed = false;
}

void SkillButtonState::RemapRefs(const platform::RefMap& map) {
    UpdatingLibraryState::RemapRefs(map);
    map.RemapInPlace(_image);
}

void SkillButtonState::KeyboardUpdate() {
    if (platform::Input::GetKeyDown(_keyboardKey)) CheckoutDown();
    if (platform::Input::GetKeyUp(_keyboardKey)) CheckoutUp();
}

void SkillButtonState::OnPointerDown(const platform::PointerEventData&) {
    if (_image && _image->raycastTarget) CheckoutDown();
}

void SkillButtonState::OnPointerUp(const platform::PointerEventData&) {
    if (_image && _image->raycastTarget) CheckoutUp();
}

void SkillButtonState::CheckoutDown() {
    if (_isBeingPressed) return;
    _isBeingPressed = true;
    if (!IsRunning()) return;
    Paint(_pressedColor);
    _onStartPress.Raise(*this);
}

void SkillButtonState::CheckoutUp() {
    if (!_isBeingPressed) return;
    _isBeingPressed = false;
    if (!IsRunning()) return;
    Paint(_unpressedColor);
    _onStopPress.Raise(*this);
}

VARNEL_KEY_COMPILED_HERE(platform::Ref<SkillButtonState>);

}  // namespace varnel
