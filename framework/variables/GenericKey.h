#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// Key asset whose string ID names something: events, update tags, data sets, groups.
class GenericKey : public platform::DataAsset {
  public:
    using KeyEvent = platform::Event<GenericKey&>;

    virtual bool HideIDString() const { return false; }
    // A hook no operation calls.
    virtual void OnIDChanged(const std::string& value) { (void)value; }
    virtual std::string ID() const { return _id; }
    virtual void SetID(const std::string& value) { _id = value; }

    // Shared by all generic keys; raised when a key asset is created or loaded.
    static KeyEvent& onCreate();
    // Declared for subscribers; nothing raises it.
    static KeyEvent& onDestroy();

    void OnCreated() override;

    // Authored.
    std::string _id;
};

// Identity of a registry entry of actors and scene objects.
class GameObjectKey : public platform::DataAsset {};

}  // namespace varnel
