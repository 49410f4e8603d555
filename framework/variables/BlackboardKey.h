#pragma once

#include <string>

#include "platform/core/Type.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

class IBlackboardKey {
  public:
    PLATFORM_INTERFACE(IBlackboardKey);
    virtual ~IBlackboardKey() = default;
    virtual std::string BlackboardID() const = 0;
    virtual bool DoNotPersist() const = 0;
};

// Names a global blackboard; its ID also names the blackboard's save file.
class BlackboardKey : public platform::DataAsset, public IBlackboardKey {
  public:
    std::string BlackboardID() const override { return _blackboardId; }
    // The blackboard is never written to or read from its save file.
    bool DoNotPersist() const override { return _doNotPersist; }
    const std::string& VariableConfigKeyID() const { return _blackboardId; }
    void SetVariableConfigKeyID(const std::string& value) { _blackboardId = value; }

    // Authored.
    std::string _blackboardId;
    bool _doNotPersist = false;
};

}  // namespace varnel
