#pragma once

#include <string>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/blackboards/saving/UnreadVariables.h"
#include "framework/variables/BlackboardKey.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Type.h"

namespace varnel {

// A registry of blackboards by blackboard ID, apart from the global blackboard keeper.
class IModelGlobalRuntimeBlackboardContainer {
  public:
    PLATFORM_INTERFACE(IModelGlobalRuntimeBlackboardContainer);
    virtual ~IModelGlobalRuntimeBlackboardContainer() = default;
    virtual bool Register(IBlackboardKey& key, IVariableBlackboard& blackboard) = 0;
    virtual bool Unregister(const IBlackboardKey& key) = 0;
    virtual IVariableBlackboard* GetBlackboard(const IBlackboardKey& key) = 0;
    virtual IVariable<>& GetVariableBoxed(const IBlackboardKey& keyBlackboard,
                                          const IVariableKeyProvider<>& varKeyProvider) = 0;
    // The blackboard registered under the key's ID; an unregistered ID is a key-not-found failure.
    virtual IVariableBlackboard& RegisteredBlackboard(const IBlackboardKey& key) = 0;

    // The key provider's own typed look-up in the blackboard registered under the key's ID.
    template <class T>
    IVariable<T>* GetVariable(const IBlackboardKey& keyBlackboard,
                              const IVariableKeyProvider<T>& varKeyProvider) {
        return varKeyProvider.Get(RegisteredBlackboard(keyBlackboard));
    }
};

// The same registry that also keeps all its blackboards in one shared save file.
class IModelGlobalPersistentBlackboardContainer : public virtual IModelGlobalRuntimeBlackboardContainer {
  public:
    PLATFORM_INTERFACE(IModelGlobalPersistentBlackboardContainer, IModelGlobalRuntimeBlackboardContainer);
    virtual void ReadFromFile() = 0;
    virtual void WriteToFile() = 0;
    virtual void WriteSpecificToFile(const IBlackboardKey& key) = 0;
    virtual void ReadSpecificFromFile(const IBlackboardKey& key) = 0;
};

namespace detail {
// The two maps of a container, changed together: blackboard ID to the blackboard and to the key
// it was registered with. A destroyed blackboard counts as absent, and its ID can be taken again.
class BlackboardIdTable {
  public:
    struct Entry {
        platform::InterfaceRef<IVariableBlackboard> blackboard;
        platform::InterfaceRef<IBlackboardKey> key;
    };

    bool Register(IBlackboardKey& key, IVariableBlackboard& blackboard);
    bool Unregister(const IBlackboardKey& key);
    // Nothing when the ID is not registered.
    IVariableBlackboard* Find(const std::string& id) const;
    // A key-not-found failure when the ID is not registered.
    IVariableBlackboard& Get(const std::string& id) const;
    const platform::OrderedMap<std::string, Entry>& Entries() const { return _entries; }

  private:
    platform::OrderedMap<std::string, Entry> _entries;
};

// The registry operations both containers share, over one table.
template <class TInterface>
class BlackboardIdContainer : public TInterface {
  public:
    // False with an error when the ID is taken; the first registration stays.
    bool Register(IBlackboardKey& key, IVariableBlackboard& blackboard) override {
        return _blackboards.Register(key, blackboard);
    }
    // False with an error when the ID is not registered.
    bool Unregister(const IBlackboardKey& key) override { return _blackboards.Unregister(key); }
    IVariable<>& GetVariableBoxed(const IBlackboardKey& keyBlackboard,
                                  const IVariableKeyProvider<>& varKeyProvider) override {
        return RegisteredBlackboard(keyBlackboard).GetBoxed(varKeyProvider);
    }
    IVariableBlackboard& RegisteredBlackboard(const IBlackboardKey& key) override {
        return _blackboards.Get(key.BlackboardID());
    }

  protected:
    BlackboardIdTable _blackboards;
};
}  // namespace detail

// Nothing in the game creates this container; it stands beside the per-blackboard save files.
class ModelGlobalRuntimeBlackboardContainer
    : public detail::BlackboardIdContainer<IModelGlobalRuntimeBlackboardContainer> {
  public:
    // Nothing, with an error, for an unregistered ID.
    IVariableBlackboard* GetBlackboard(const IBlackboardKey& key) override;
};

// Saves every registered blackboard into "ModelPersistentBlackboard.save", each entry under the
// blackboard ID, "_" and the variable ID (IDs must be chosen so that no two joined keys meet),
// holding the boxed value itself. Nothing in the game creates this container.
class ModelGlobalPersistentBlackboardContainer
    : public detail::BlackboardIdContainer<IModelGlobalPersistentBlackboardContainer> {
  public:
    static constexpr const char* kFileName = "ModelPersistentBlackboard.save";

    // A key-not-found failure for an unregistered ID.
    IVariableBlackboard* GetBlackboard(const IBlackboardKey& key) override {
        return &RegisteredBlackboard(key);
    }

    // Every registered blackboard, in registration order, with its registered key. A failing
    // variable ends the pass there, and the failure goes to the caller. A read that cannot read the
    // file (it is left as it is) leaves the variables as they are; the next write of each reads it
    // again, and a variable the run has not changed since takes in its entry rather than writing
    // over it (a change set back counts as a change).
    void ReadFromFile() override;
    void WriteToFile() override;
    // Only the blackboard registered under the key's ID, with the key passed in.
    void WriteSpecificToFile(const IBlackboardKey& key) override;
    void ReadSpecificFromFile(const IBlackboardKey& key) override;

  private:
    // What a read that could not read the file left in each variable, by entry key (its JSON text).
    UnreadVariables _unread;
};

}  // namespace varnel
