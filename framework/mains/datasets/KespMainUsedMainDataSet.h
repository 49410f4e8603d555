#pragma once

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "platform/core/InterfaceRef.h"

namespace varnel {

// Marks a main as used (started) by a user main.
class KespMainUsedMainDataSet : public MBDataSet<> {
  public:
    // None for a main nobody uses.
    IMainBehaviour* User() const { return _user.Get(); }
    void SetUser(IMainBehaviour* user) { _user = user; }

    // Authored.
    bool _stopOnFinish = false;

  private:
    platform::InterfaceRef<IMainBehaviour> _user;
};

}  // namespace varnel
