#pragma once

#include <string>
#include <vector>

#include "framework/mains/application/InjectionPersistentSingleton.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace qv {

// One analytics back end as the game sees it: level progression and special events made of a name
// and up to four text parameters.
class AnalyticEventFormat : public platform::Behaviour {
  public:
    virtual void SendLevelStart() = 0;
    virtual void SendLevelComplete() = 0;
    virtual void SendLevelFail() = 0;
    virtual void SendSpecialEvent(const std::string& eventName) = 0;
    virtual void SendSpecialEvent(const std::string& eventName, const std::string& parameter1) = 0;
    virtual void SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                  const std::string& parameter2) = 0;
    virtual void SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                  const std::string& parameter2, const std::string& parameter3) = 0;
    virtual void SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                  const std::string& parameter2, const std::string& parameter3,
                                  const std::string& parameter4) = 0;

  protected:
    AnalyticEventFormat() = default;
    AnalyticEventFormat(const AnalyticEventFormat& o) : platform::Behaviour(o) {}
};

struct AnalyticEventHandlerAuthored {
    std::vector<platform::Ref<AnalyticEventFormat>> _formats;
};

// Hands every special event to each of its formats, in list order; level events go nowhere.
class AnalyticEventHandler
    : public platform::Cloneable<AnalyticEventHandler,
                                 varnel::InjectionPersistentSingleton<AnalyticEventHandler>>,
      public AnalyticEventHandlerAuthored {
  public:
    AnalyticEventHandler() = default;
    AnalyticEventHandler(const AnalyticEventHandler& o) : Cloneable(o), AnalyticEventHandlerAuthored(o) {}

    static AnalyticEventHandler* Instance() { return instance(); }

    void SendLevelStart() {}
    void SendLevelCompleted() {}
    void SendLevelFail() {}
    void SendSpecialEvent(const std::string& eventName);
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1);
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                          const std::string& parameter2);
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                          const std::string& parameter2, const std::string& parameter3);
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                          const std::string& parameter2, const std::string& parameter3,
                          const std::string& parameter4);

  private:
    template <class... Args>
    void ToEveryFormat(const Args&... args);
};

// The analytics service's format: level events are progression events named "level", special
// events design events whose id is the name and the parameters joined by ":".
class MCEventFormat : public platform::Cloneable<MCEventFormat, AnalyticEventFormat> {
  public:
    void SendLevelStart() override;
    void SendLevelComplete() override;
    void SendLevelFail() override;
    void SendSpecialEvent(const std::string& eventName) override;
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1) override;
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                          const std::string& parameter2) override;
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                          const std::string& parameter2, const std::string& parameter3) override;
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                          const std::string& parameter2, const std::string& parameter3,
                          const std::string& parameter4) override;
};

// The sender made on demand for code that has no format at hand.
class MCEventSender : public platform::Cloneable<MCEventSender, MCEventFormat> {
  public:
    static constexpr const char* kObjectName = "MCEventSender";

    // The live sender; a new object named "MCEventSender" carries one when there is none.
    static MCEventSender& Instance();

    void SendGameModeEvent(const std::string& p1) { SendSpecialEvent("GameMode", p1); }
    void SendGameModeEvent(const std::string& p1, const std::string& p2) {
        SendSpecialEvent("GameMode", p1, p2);
    }
    void SendGameModeEvent(const std::string& p1, const std::string& p2, const std::string& p3) {
        SendSpecialEvent("GameMode", p1, p2, p3);
    }
};

}  // namespace qv
