/*
 * Holds one pair of create and destroy events shared by all generic keys; OnCreated raises the
 * create event with the key itself.
 */
#include "framework/variables/GenericKey.h"

#include "platform/core/StaticReset.h"

namespace varnel {

namespace {
struct KeyEvents {
    GenericKey::KeyEvent create;
    GenericKey::KeyEvent destroy;
};

KeyEvents& Events() {
    static KeyEvents events;
    // Registered once, on first use; clearing in place keeps references to the events valid.
    static platform::StaticReset::Registration reset([] {
        events.create.Clear();
        events.destroy.Clear();
    });
    return events;
}
}  // namespace

GenericKey::KeyEvent& GenericKey::onCreate() { return Events().create; }
GenericKey::KeyEvent& GenericKey::onDestroy() { return Events().destroy; }

void GenericKey::OnCreated() { onCreate().Raise(*this); }

}  // namespace varnel
