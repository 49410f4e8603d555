/*
 * Declares components that react to one game-mode phase, state entry or event each, with their
 * editable settings kept in separate "Authored" structs. A component inherits its struct beside
 * its engine base, and its copy constructor hands both on, so a copy keeps the settings but not
 * runtime state such as a tween. Where showing and hiding differ by a single flag, a shared base
 * in detail does the work and the derived classes pass only the flag.
 */
#pragma once

#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/routines/Routine.h"
#include "platform/tweening/Tween.h"
#include "platform/ui/UIComponents.h"

namespace qv {

using ObjectRefs = std::vector<platform::Ref<platform::SceneObject>>;

struct EnableOnGameStartAuthored {
    platform::Ref<platform::SceneObject> enableObject;
    // Zero shows enableObject within the start call itself; another value starts a routine that
    // waits first.
    float Delay = 0.0f;
    // Shown at the start without regard to Delay.
    ObjectRefs EnableObjects;
};

// At game-mode start shows its objects, the single one after a delay of game time when it has one.
class EnableOnGameStart : public platform::Cloneable<EnableOnGameStart, varnel::VizizozGameModeBehaviour>,
                          public EnableOnGameStartAuthored {
  public:
    // Declaring the copy constructor below suppresses the implicit default one, so it is asked for
    // here.
    EnableOnGameStart() = default;
    // Both bases must be named: one left out of a hand-written copy constructor would be default
    // constructed, and the copy would lose its settings. The other copy constructors here follow
    // the same rule.
    EnableOnGameStart(const EnableOnGameStart& o) : Cloneable(o), EnableOnGameStartAuthored(o) {}
    void OnGameModeStart(bool wasRunning) override;

  private:
    platform::Routine EnableLater();
};

struct EnableOnGameEndAuthored {
    platform::Ref<platform::SceneObject> enableObject;
};

// Shows one object when the game mode has ended; with no object set it does nothing.
class EnableOnGameEnd : public platform::Cloneable<EnableOnGameEnd, varnel::VizizozGameModeBehaviour>,
                        public EnableOnGameEndAuthored {
  public:
    EnableOnGameEnd() = default;
    EnableOnGameEnd(const EnableOnGameEnd& o) : Cloneable(o), EnableOnGameEndAuthored(o) {}
    void OnGameModeEnd(bool wasEnded) override;
};

struct EnableOnGameContinueAuthored {
    ObjectRefs EnableObjects;
};

// Shows its listed objects when the game mode continues. It has no counterpart for hiding them, so
// they stay shown until something else switches them.
class EnableOnGameContinue
    : public platform::Cloneable<EnableOnGameContinue, varnel::VizizozGameModeBehaviour>,
      public EnableOnGameContinueAuthored {
  public:
    EnableOnGameContinue() = default;
    EnableOnGameContinue(const EnableOnGameContinue& o) : Cloneable(o), EnableOnGameContinueAuthored(o) {}
    void OnGameModeContinue() override;
};

// Hides its own object at game-mode start.
class DisableOnGameStart : public platform::Cloneable<DisableOnGameStart, varnel::VizizozGameModeBehaviour> {
  public:
    void OnGameModeStart(bool wasRunning) override;
};

// Hides its own object at the end phase. It adds no settings, so the implicit constructors are
// enough.
class DisableOnGameEnd : public platform::Cloneable<DisableOnGameEnd, varnel::VizizozGameModeBehaviour> {
  public:
    void OnGameModeEnd(bool wasEnded) override;
};

// Hides its own object at the stopped phase, which comes earlier than the end: a won level passes
// through stopped, then ending, then ended.
class DisableOnGameStop : public platform::Cloneable<DisableOnGameStop, varnel::VizizozGameModeBehaviour> {
  public:
    void OnGameModeStopped(bool wasStopped) override;
};

struct EnableOnEventRaisedAuthored {
    // May stay unset; registering and unregistering are then both skipped and the object is never
    // switched from here.
    platform::Ref<varnel::EventSignalContainer> _event;
    platform::Ref<platform::SceneObject> _gameObject;
};

// Shows its object at each raise of its event while enabled.
class EnableOnEventRaised : public platform::Cloneable<EnableOnEventRaised>,
                            public EnableOnEventRaisedAuthored {
  public:
    EnableOnEventRaised() = default;
    EnableOnEventRaised(const EnableOnEventRaised& o) : Cloneable(o), EnableOnEventRaisedAuthored(o) {}
    void OnEnable() override;
    void OnDisable() override;
    void OnEventRaised();
};

namespace detail {

struct ObjectsOnEventRaisedAuthored {
    platform::Ref<varnel::EventSignalContainer> _event;
    // Shown or hidden according to _active, so in QVEnableObjectsOnEventRaised this list holds the
    // objects to show, whatever its name suggests.
    ObjectRefs _disableObjects;
};

// Switches its listed objects at each raise of its event between game-mode start and end.
class ObjectsOnEventRaised : public varnel::VizizozGameModeBehaviour, public ObjectsOnEventRaisedAuthored {
  public:
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;
    void OnEventRaised();

  protected:
    // Protected, so that a derived class chooses the direction and it cannot be set as an authored
    // field.
    explicit ObjectsOnEventRaised(bool active) : _active(active) {}
    // Carries _active over as well; it has no default, and a copy without it would not know its
    // direction.
    ObjectsOnEventRaised(const ObjectsOnEventRaised& o)
        : VizizozGameModeBehaviour(o), ObjectsOnEventRaisedAuthored(o), _active(o._active) {}

  private:
    bool _active;
};

struct ObjectOnEnterStateAuthored {
    platform::Ref<platform::SceneObject> _object;
};

// Switches one object when its state is entered. There is no exit handler, so the object keeps
// that setting after the state is left.
class ObjectOnEnterState : public varnel::MonoStateComponent, public ObjectOnEnterStateAuthored {
  protected:
    explicit ObjectOnEnterState(bool active) : _active(active) {}
    ObjectOnEnterState(const ObjectOnEnterState& o)
        : MonoStateComponent(o), ObjectOnEnterStateAuthored(o), _active(o._active) {}
    void OnBBMainEnter() override;

  private:
    // Set at construction or by copying, and not changed afterwards.
    bool _active;
};

}  // namespace detail

// Shows the listed objects at each raise: the true goes through Cloneable to the constructor of
// the shared base and becomes _active.
class QVEnableObjectsOnEventRaised
    : public platform::Cloneable<QVEnableObjectsOnEventRaised, detail::ObjectsOnEventRaised> {
  public:
    QVEnableObjectsOnEventRaised() : Cloneable(true) {}
};

// The hiding counterpart: the same listening and the same list, with _active false.
class QVDisableObjectsOnEventRaised
    : public platform::Cloneable<QVDisableObjectsOnEventRaised, detail::ObjectsOnEventRaised> {
  public:
    QVDisableObjectsOnEventRaised() : Cloneable(false) {}
};

// Shows its object on entering the state, by passing true to the shared base.
class QVEnableObjectOnEnterState
    : public platform::Cloneable<QVEnableObjectOnEnterState, detail::ObjectOnEnterState> {
  public:
    QVEnableObjectOnEnterState() : Cloneable(true) {}
};

// Hides its object on entering the state, by passing false to the shared base.
class QVDisableObjectOnEnterState
    : public platform::Cloneable<QVDisableObjectOnEnterState, detail::ObjectOnEnterState> {
  public:
    QVDisableObjectOnEnterState() : Cloneable(false) {}
};

struct SetCVKBoolOnGameStartAuthored {
    varnel::VarField<varnel::boolCVK, bool> _bool;
    // The value written at the start. Left at its default, the component clears the variable
    // rather than leaving it alone.
    bool _set = false;
};

// Writes a fixed flag into a variable at game-mode start. The write is repeated at each start, so
// a value changed during a level is set again at the next.
class SetCVKBoolOnGameStart
    : public platform::Cloneable<SetCVKBoolOnGameStart, varnel::VizizozGameModeBehaviour>,
      public SetCVKBoolOnGameStartAuthored {
  public:
    SetCVKBoolOnGameStart() = default;
    SetCVKBoolOnGameStart(const SetCVKBoolOnGameStart& o) : Cloneable(o), SetCVKBoolOnGameStartAuthored(o) {}
    void OnGameModeStart(bool wasRunning) override;
};

using GameObjectField = varnel::VarField<varnel::GameObjectCVK, platform::Ref<platform::SceneObject>>;

struct SetCVKGameObjectOnStartAuthored {
    GameObjectField _gameobject;
};

// Publishes its own object in a variable at game-mode start.
class SetCVKGameObjectOnStart
    : public platform::Cloneable<SetCVKGameObjectOnStart, varnel::VizizozGameModeBehaviour>,
      public SetCVKGameObjectOnStartAuthored {
  public:
    SetCVKGameObjectOnStart() = default;
    SetCVKGameObjectOnStart(const SetCVKGameObjectOnStart& o)
        : Cloneable(o), SetCVKGameObjectOnStartAuthored(o) {}
    void OnGameModeStart(bool wasRunning) override;
};

struct SetGameObjectCVKOnStartAuthored {
    GameObjectField _object;
    // Named as the engine object base is; reach it qualified.
    platform::Ref<platform::SceneObject> Object;
};

// Publishes an assigned object in a variable at game-mode start, where SetCVKGameObjectOnStart
// publishes the object it sits on. An unset reference is written as it is, without a check.
class SetGameObjectCVKOnStart
    : public platform::Cloneable<SetGameObjectCVKOnStart, varnel::VizizozGameModeBehaviour>,
      public SetGameObjectCVKOnStartAuthored {
  public:
    SetGameObjectCVKOnStart() = default;
    SetGameObjectCVKOnStart(const SetGameObjectCVKOnStart& o)
        : Cloneable(o), SetGameObjectCVKOnStartAuthored(o) {}
    void OnGameModeStart(bool wasRunning) override;
};

// Rebuilds the navigation graphs on its object when the game mode initialises.
class ScanPathfindingOnGreet
    : public platform::Cloneable<ScanPathfindingOnGreet, varnel::VizizozGameModeBehaviour> {
  public:
    void OnGameModeInitialize(bool wasInitialized) override;
};

struct ImageEndingBlinkAnimationAuthored {
    platform::Ref<platform::Image> _image;
    platform::Color _toColor;
    // Length of one pass, not of a whole blink: 0.5 towards the colour and 0.5 back make a full
    // blink of 1.
    float _blinkDuration = 0.5f;
};

// Blinks an image towards a colour and back while the game mode ends.
class ImageEndingBlinkAnimation
    : public platform::Cloneable<ImageEndingBlinkAnimation, varnel::VizizozGameModeBehaviour>,
      public ImageEndingBlinkAnimationAuthored {
  public:
    ImageEndingBlinkAnimation() = default;
    // Leaves _tweener out on purpose of the rule that it is runtime state: the copy starts with an
    // empty tween, not with the one its source is playing.
    ImageEndingBlinkAnimation(const ImageEndingBlinkAnimation& o)
        : Cloneable(o), ImageEndingBlinkAnimationAuthored(o) {}

    void OnGameModeEnding(bool wasEnding) override;
    void OnGameModeEnd(bool wasEnded) override;

  private:
    // Assigned in the ending phase when there is an image, and killed in the end phase.
    platform::Tween _tweener;
};

}  // namespace qv
