#pragma once

#include "framework/states/library/LibraryStateSupport.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/math/Color.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

struct SkillButtonStateAuthored {
    platform::Ref<platform::Image> _image;
    platform::Color _pressedColor{1.0f, 0.0f, 0.0f, 1.0f};
    platform::Color _unpressedColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Stands in for the press in the editor and the Windows player.
    platform::KeyCode _keyboardKey = platform::KeyCode::None;
};

// An on-screen ability button: presses of its image (or its key on a desktop) become press events
// while the state is entered. Presses while it is not entered only change the flag.
class SkillButtonState final : public platform::Cloneable<SkillButtonState, UpdatingLibraryState>,
                               public SkillButtonStateAuthored,
                               public platform::IPointerDownHandler,
                               public platform::IPointerUpHandler {
  public:
    using PressEvent = platform::Event<SkillButtonState&>;

    SkillButtonState() = default;
    SkillButtonState(const SkillButtonState& o) : Cloneable(o), SkillButtonStateAuthored(o) {}

    bool IsBeingPressed() const { return _isBeingPressed; }
    PressEvent& onStartPress() { return _onStartPress; }
    PressEvent& onStopPress() { return _onStopPress; }

    void CheckoutDown();
    void CheckoutUp();
    // Only a raycast-target image takes the pointer.
    void OnPointerDown(const platform::PointerEventData& eventData) override;
    void OnPointerUp(const platform::PointerEventData& eventData) override;
    void KeyboardUpdate();
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnUpdate() override { KeyboardUpdate(); }

  private:
    void Paint(const platform::Color& color);

    bool _isBeingPressed = false;
    bool _keyboardSubscribed = false;
    PressEvent _onStartPress;
    PressEvent _onStopPress;
};

// The key of a blackboard variable holding a skill button, through which other components find it.
class SkillButtonStateCVK : public CustomVariableKey<platform::Ref<SkillButtonState>> {};

// The key and variable classes of this value type are compiled once, in SkillButtonState.cpp.
VARNEL_KEY_COMPILED_APART(platform::Ref<SkillButtonState>);

}  // namespace varnel
