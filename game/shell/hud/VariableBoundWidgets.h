/*
 * Ties framework variables to screen elements: bars, texts, a button, a panel and a marker, with
 * an overrider that installs a UI variable. The configurable fields sit in plain structs, and each
 * behaviour class inherits one of them beside its lifecycle base. For the widgets, a hook such as
 * game-mode start, application prepare or state entry begins the work, and later variable changes,
 * events or updates redraw the element. The copy constructors hand on only the base and the
 * authored struct, so held variables and other runtime fields of a copy start at their defaults.
 */
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/FieldLines.h"
#include "framework/fields/VarField.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct GameModeActorValueSliderDisplayAuthored {
    enum class Mode { Slider = 0, ImageFill = 1, CanvasGroup = 2 };

    // When true, the actor is read from a global variable found by _blackboardKey and _actorCVK,
    // and _actor may stay null. When false, _actor is used directly.
    bool _useGlobalBlackboard = false;
    platform::Ref<varnel::BlackboardKey> _blackboardKey;
    platform::Ref<varnel::ActorCVK> _actorCVK;
    platform::Ref<varnel::Actor> _actor;
    // The shown fraction is (current - min) / (max - min), so 150 between 100 and 200 shows 0.5.
    // With all three at 0 the range is empty and the bar counts as full: 1, or 0 when inverted.
    platform::Ref<varnel::floatCVK> _currentCVK;
    platform::Ref<varnel::floatCVK> _maxCVK;
    platform::Ref<varnel::floatCVK> _minCVK;
    // Shows 1 - fraction.
    bool _inverse = false;
    // A lerping display moves one step per value change, not per frame, so it rests short of the
    // target until the variable changes again.
    bool _lerpToValue = false;
    // Scaled by the frame time to give the share covered in a step: 10 at 1/60 s moves 1/6 of the
    // way.
    float _lerpSpeed = 10.0f;
    // Picks which of the three elements below receives the fraction: slider value, image fill
    // amount or group alpha.
    Mode _mode = Mode::Slider;
    platform::Ref<platform::Slider> _slider;
    platform::Ref<platform::Image> _image;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
};

// Shows where an actor's value stands between its minimum and maximum, as a slider, an image fill
// or a group's alpha, from game-mode start to finalize.
class GameModeActorValueSliderDisplay
    : public platform::Cloneable<GameModeActorValueSliderDisplay, varnel::VizizozGameModeBehaviour>,
      public GameModeActorValueSliderDisplayAuthored {
  public:
    GameModeActorValueSliderDisplay() = default;
    GameModeActorValueSliderDisplay(const GameModeActorValueSliderDisplay& o)
        : Cloneable(o), GameModeActorValueSliderDisplayAuthored(o) {}

    bool IsSlider() const { return _mode == Mode::Slider; }
    bool IsImageFill() const { return _mode == Mode::ImageFill; }
    bool IsCanvasGroup() const { return _mode == Mode::CanvasGroup; }
    bool UseGlobalBlackboard() const { return _useGlobalBlackboard; }
    bool LerpToValue() const { return _lerpToValue; }

    void OnGameModeStart(bool wasRunning) override;
    // Ends the following that the start began; a variable written afterwards leaves the element at
    // its last fraction.
    void OnGameModeFinalize(bool wasFinalized) override;
    void OnValueChanged(const float& value);
    void RemapRefs(const platform::RefMap& map) override;

  private:
    float Fraction() const;
    void Show(float value);
    void Listen(bool add);

    varnel::HeldVariable<float> _current;
    // A new maximum redraws the bar just as a new current value does: 50 of 100 drops from 0.5 to
    // 0.25 when the maximum becomes 200.
    varnel::HeldVariable<float> _max;
    varnel::HeldVariable<float> _min;
    float _lerpTarget = 0.0f;
    float _currentLerpPercentage = 0.0f;
};

struct GameModeBlackboardIntTextAuthored {
    std::string _prefix;
    std::string _suffix;
    platform::Ref<varnel::BlackboardKey> _blackboardKey;
    platform::Ref<varnel::intCVK> _variableKey;
    // Added to the value before printing: a variable of 4 with an addition of 1 and the prefix "x"
    // reads "x5".
    int _addition = 0;
    platform::Ref<platform::Text> _text;
};

// Prints a global int variable, offset by an addition, from game-mode start on.
class GameModeBlackboardIntText
    : public platform::Cloneable<GameModeBlackboardIntText, varnel::VizizozGameModeBehaviour>,
      public GameModeBlackboardIntTextAuthored {
  public:
    GameModeBlackboardIntText() = default;
    GameModeBlackboardIntText(const GameModeBlackboardIntText& o)
        : Cloneable(o), GameModeBlackboardIntTextAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
    void Refresh(const int& value);
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    // Once this component is destroyed, changes no longer reach _text, even if the text element
    // itself lives on. The class has no finalize override, so game-mode finalize is not where it
    // stops.
    void OnValidDestroy() override;

  private:
    varnel::HeldVariable<int> _displayedVariable;
    bool _isRegistered = false;
};

struct GameModeBlackboardValueTextAuthored {
    std::string _prefix;
    std::string _suffix;
    platform::Ref<varnel::BlackboardKey> _blackboardKey;
    // The key carries no value type, so a float key and an int key fit equally well.
    platform::Ref<varnel::CustomVariableKey<>> _variableKey;
    platform::Ref<platform::Text> _text;
};

// Prints a global variable of any type from game-mode start on.
class GameModeBlackboardValueText
    : public platform::Cloneable<GameModeBlackboardValueText, varnel::VizizozGameModeBehaviour>,
      public GameModeBlackboardValueTextAuthored {
  public:
    GameModeBlackboardValueText() = default;
    GameModeBlackboardValueText(const GameModeBlackboardValueText& o)
        : Cloneable(o), GameModeBlackboardValueTextAuthored(o) {}

    // If the blackboard or the key cannot be found, a line naming both is logged.
    void OnGameModeStart(bool wasRunning) override;
    // Takes the variable rather than a value, since the value's type is unknown here. A float of
    // 2.5 prints as "2.5" and one of 3.0 as "3".
    void Refresh(varnel::IVariable<>& variable);
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnValidDestroy() override;

  private:
    varnel::HeldVariable<void> _displayedVariable;
    bool _isRegistered = false;
};

struct SetIntTextFromBlackboardAuthored {
    // A change of the variable alone does not touch the text; the new value appears at the next
    // raise.
    platform::Ref<varnel::EventSignalContainer> EventSignal;
    platform::Ref<varnel::BlackboardKey> BlackboardKey;
    platform::Ref<varnel::intCVK> CVK;
    platform::Ref<platform::Text> Text;
    std::string Prefix;
    std::string Suffix;
};

// Prints a global int variable at application prepare and at each raise of its event.
class SetIntTextFromBlackboard
    : public platform::Cloneable<SetIntTextFromBlackboard, varnel::VizizozApplicationBehaviour>,
      public SetIntTextFromBlackboardAuthored {
  public:
    SetIntTextFromBlackboard() = default;
    SetIntTextFromBlackboard(const SetIntTextFromBlackboard& o)
        : Cloneable(o), SetIntTextFromBlackboardAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    // Takes no value because an event brings none; the text is built from what the variable holds
    // at that moment.
    void Refresh();
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnValidDestroy() override;

  private:
    varnel::HeldVariable<int> variable;
};

struct BoolVariableDependentButtonAuthored {
    // If the variable does not exist globally, kNotGlobalLine is logged and the button keeps its
    // state.
    varnel::VarField<varnel::boolCVK, bool> boolVariableData;
    bool changeColorOnDisable = false;
    std::vector<platform::Ref<platform::Image>> images;
    // Scales red, green and blue but not alpha: (1, 0.5, 0.25, 0.5) becomes (0.8, 0.4, 0.2, 0.5).
    float disabledColorMultiplier = 0.8f;
};

// A button that takes presses only while a bool variable is true, greyed while it is false.
class BoolVariableDependentButton
    : public platform::Cloneable<BoolVariableDependentButton, varnel::VizizozApplicationBehaviour>,
      public BoolVariableDependentButtonAuthored {
  public:
    static constexpr const char* kNotGlobalLine =
        "Variable do not exist globally, if you are aware of this, ignore this massage";

    BoolVariableDependentButton() = default;
    BoolVariableDependentButton(const BoolVariableDependentButton& o)
        : Cloneable(o), BoolVariableDependentButtonAuthored(o) {}

    bool IsControlling() const { return _isControlling; }
    // Passing false freezes the button and its colours while the variable goes on changing.
    // Passing true applies the variable's present value at once, without waiting for another
    // change.
    void IsControlling(bool value);

    void OnApplicationPrepare(bool wasPrepared) override;
    void OnValueChanged(const bool& value);
    void RemapRefs(const platform::RefMap& map) override;

  private:
    // Held per image because each may have its own colour. Once the variable turns true again, an
    // image is back at exactly the colour it began with.
    std::unordered_map<platform::Ref<platform::Image>, platform::Color> defaultColors;
    // Not authored: the button is the one on this component's own scene object. Without one, the
    // images keep their colours too.
    platform::Ref<platform::Button> button;
    bool _isControlling = true;
    bool _resolved = false;
};

struct SimpleHideShowPanelStateAuthored {
    platform::Ref<varnel::EventSignalContainer> _showEvent;
    platform::Ref<varnel::EventSignalContainer> _hideEvent;
    // Chooses the element and also the way it hides: a canvas group drops to alpha 0 at once,
    // while an image fades out.
    bool _useCanvasGroup = false;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Image> _image;
};

// A panel that starts hidden on entry and is shown and hidden by two events while the state runs.
class SimpleHideShowPanelState
    : public platform::Cloneable<SimpleHideShowPanelState, varnel::MonoStateComponent>,
      public SimpleHideShowPanelStateAuthored {
  public:
    SimpleHideShowPanelState() = default;
    SimpleHideShowPanelState(const SimpleHideShowPanelState& o)
        : Cloneable(o), SimpleHideShowPanelStateAuthored(o) {}

    void Show();
    // The image fade takes half a second of real time, so it also runs while the time scale is 0.
    // It lowers the rendered alpha and leaves the image's colour as it was.
    void Hide();

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    void SetAlpha(float alpha);
};

struct ShowMarkerOnUIStateAuthored {
    varnel::VarField<varnel::TransformCVK, platform::Ref<platform::Transform>> _transfromToShowMarkerOn;
    varnel::VarField<varnel::TransformCVK, platform::Ref<platform::Transform>> _markerTransform;
    varnel::VarField<varnel::ImageCVK, platform::Ref<platform::Image>> _markerInUI;
    varnel::VarField<varnel::SpriteCVK, platform::Ref<platform::Sprite>> _outsideOfScreenSprite;
    varnel::VarField<varnel::SpriteCVK, platform::Ref<platform::Sprite>> _insideOfScreenSprite;
    // The margin, in pixels, of the box inside which the target counts as on screen.
    varnel::VarField<varnel::Vector2CVK, platform::Vector2> _screenOffset;
    bool _showIfInsideOffScreen = false;
    // When false, a target on or beyond the margin hides the marker's whole scene object. The flag
    // is consulted at each update, so it can be switched while the state runs.
    bool _showIfOutsideOffScreen = false;
};

// While running, keeps an on-screen marker on a tracked object, or on the screen's margin towards
// it when it lies outside; a target exactly on the margin counts as outside.
class ShowMarkerOnUIState : public platform::Cloneable<ShowMarkerOnUIState, varnel::MonoStateComponent>,
                            public ShowMarkerOnUIStateAuthored {
  public:
    ShowMarkerOnUIState() = default;
    ShowMarkerOnUIState(const ShowMarkerOnUIState& o) : Cloneable(o), ShowMarkerOnUIStateAuthored(o) {}

    // Finds the target's place on the screen and compares it with the bounds. Inside them the
    // marker sits on that point; otherwise the point is clamped to the bounds and the outside
    // sprite is used.
    void OnUpdate();

  protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    void ShowMarker(platform::Sprite* sprite, platform::Vector2 at);
    void HideMarker();

    platform::Ref<platform::Camera> _camera;
    platform::Vector2 _screenResolution;
    platform::Vector2 _middleOfScreen;
    // The corners of the inner box: a margin of (100, 100) on a 1000 by 2000 screen gives (100,
    // 100) to (900, 1900).
    platform::Vector2 _minBounds;
    platform::Vector2 _maxBounds;
};

struct BaseUIBlackboardVBOAuthored {
    varnel::VariableCreateField<varnel::UIPanelKeyCVK, platform::Ref<varnel::UIPanelKey>> _currentPanel;
};

// Installs the current-panel variable of a UI blackboard.
class BaseUIBlackboardVBO
    : public platform::Cloneable<BaseUIBlackboardVBO, varnel::VariableBlackboardOverrider>,
      public BaseUIBlackboardVBOAuthored {
  public:
    BaseUIBlackboardVBO() = default;
    BaseUIBlackboardVBO(const BaseUIBlackboardVBO& o) : Cloneable(o), BaseUIBlackboardVBOAuthored(o) {}

    using VariableBlackboardOverrider::ApplyOverrides;
    // Overriding one overload would hide the base class's others from name lookup; the using line
    // keeps them callable. Afterwards the given blackboard contains the key of _currentPanel.
    void ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) override;
};

}  // namespace qv
