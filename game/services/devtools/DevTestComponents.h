#pragma once

#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/events/RodiReturnEventField.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/IVariable.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/physics/ContactHandler.h"
#include "platform/routines/Routine.h"

// Components of the developers' test scenes. None takes part in the game's rules; each acts only
// while the debug setting is on.
namespace qv {

// Saves a numbered screenshot in the data folder each time P goes down.
class QVTaker final : public platform::Cloneable<QVTaker> {
  public:
    static constexpr const char* kTakenLine = "ss taken";

    QVTaker() = default;
    // A copy numbers its screenshots from 0 again.
    QVTaker(const QVTaker& o) : Cloneable(o) {}

    void Update() override;
    int ShotIndex() const { return _shotIndex; }

  private:
    int _shotIndex = 0;
};

// Logs every body that collides with its object.
class QVCollisionTest final : public platform::Cloneable<QVCollisionTest>, public platform::IContactHandler {
  public:
    void OnCollisionEnter(const platform::Collision& collision) override;
};

// A scaling test: on creation grows a small object towards a local scale of 4 on x and z for one
// frame; follows the game mode with an empty per-frame handler.
class Test final : public platform::Cloneable<Test, varnel::VizizozGameModeBehaviour> {
  public:
    Test() = default;
    Test(const Test& o) : Cloneable(o) {}

    void Awake() override;
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;
    void Func();

  private:
    platform::Routine Scale();
    void OnUpdate() {}

    bool _following = false;
};

// Logs the name of the level's player main.
class TestMBGroups final : public platform::Cloneable<TestMBGroups> {
  public:
    void Test();
};

struct DummyAuthored {
    platform::Ref<varnel::EventSignalContainer> _endGameEvent;
    platform::Ref<varnel::BlackboardKey> _blackboardKey;
    platform::Ref<varnel::boolCVK> _isGameModeRunningCVK;
};

// Ends the game 3 s of game time after it starts.
class Dummy final : public platform::Cloneable<Dummy, varnel::VizizozGameModeBehaviour>,
                    public DummyAuthored {
  public:
    Dummy() = default;
    Dummy(const Dummy& o) : Cloneable(o), DummyAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
    varnel::IVariable<bool>* IsGameModeRunningVariable() const { return _isGameModeRunning; }

  private:
    platform::Routine EndGameAfter();

    varnel::IVariable<bool>* _isGameModeRunning = nullptr;
};

struct GrenadeLauncherTestAuthored {
    platform::Ref<platform::Template> _grenade;
    platform::Ref<platform::SceneObject> target;
};

// Drops a copy of the grenade at its own position.
class GrenadeLauncherTest final : public platform::Cloneable<GrenadeLauncherTest>,
                                  public GrenadeLauncherTestAuthored {
  public:
    GrenadeLauncherTest() = default;
    GrenadeLauncherTest(const GrenadeLauncherTest& o) : Cloneable(o), GrenadeLauncherTestAuthored(o) {}

    static GrenadeLauncherTest* instance();

    void Start() override;
    // The copy, or nullptr while the debug setting is off or without a grenade.
    platform::SceneObject* LaunchGrenade();

  private:
    static platform::Ref<GrenadeLauncherTest>& Slot();
};

struct RodiEventTestingAuthored {
    // A keyed request with a text argument and a float answer.
    varnel::RodiReturnEventField<std::string, float> _floatEvent;
};

// Raises a keyed request and logs its answer.
class RodiEventTesting final : public platform::Cloneable<RodiEventTesting>, public RodiEventTestingAuthored {
  public:
    RodiEventTesting() = default;
    RodiEventTesting(const RodiEventTesting& o) : Cloneable(o), RodiEventTestingAuthored(o) {}

    void Raise(const std::string& id);
};

// Nothing at run time.
class CustomizableRenderer final : public platform::Cloneable<CustomizableRenderer> {};

// A fade canvas the program never sets.
class FadeCanvas final : public platform::Cloneable<FadeCanvas> {
  public:
    static platform::Ref<FadeCanvas>& Instance();
};

}  // namespace qv
