#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/mains/IConfiguredUpdateBehaviour.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Delegate.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// A reusable copy of a handler's slot configuration.
class UpdateHandlerConfig : public platform::DataAsset {
  public:
    using Keys = std::vector<platform::Ref<GenericKey>>;

    const Keys& UpdateConfiguration() const { return _updateConfiguration; }
    void SetUpdateConfiguration(const Keys& keys) { _updateConfiguration = keys; }
    const Keys& FixedUpdateConfiguration() const { return _fixedUpdateConfiguration; }
    void SetFixedUpdateConfiguration(const Keys& keys) { _fixedUpdateConfiguration = keys; }
    const Keys& LateUpdateConfiguration() const { return _lateUpdateConfiguration; }
    void SetLateUpdateConfiguration(const Keys& keys) { _lateUpdateConfiguration = keys; }

  private:
    Keys _updateConfiguration;
    Keys _fixedUpdateConfiguration;
    Keys _lateUpdateConfiguration;
};

// Named update slots of a main, run in their configured order each frame, physics step and
// after each frame; within a slot, callbacks run in registration order.
class ConfiguredUpdateHandler : public platform::Cloneable<ConfiguredUpdateHandler>,
                                public IConfiguredUpdateBehaviour {
  public:
    using Callback = platform::Delegate<void()>;

    struct RemovalPair {
        std::string Tag;
        Callback Action;
    };

    void InitializeIfNot() override;
    bool IsInitialized() const { return _isInitialized; }
    void RegisterConfiguredUpdate(const std::string& updateTag, const std::string& updateName,
                                  const Callback& callback) override;
    void UnregisterConfiguredUpdate(const std::string& updateTag, const Callback& callback) override;

    // Copy the three slot lists from or into a config; the slots change only at a later
    // InitializeIfNot.
    void ApplyFromConfig(const UpdateHandlerConfig& config);
    void SaveToConfig(UpdateHandlerConfig& config) const;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    // Authored.
    std::vector<platform::Ref<GenericKey>> _fixedUpdateConfiguration;
    std::vector<platform::Ref<GenericKey>> _updateConfiguration;
    std::vector<platform::Ref<GenericKey>> _lateUpdateConfiguration;
    bool _initializeAtAwake = false;

  private:
    using Slots = platform::OrderedMap<std::string, std::vector<Callback>>;

    void ApplyRemovals();
    static void Run(Slots& slots);

    Slots _updateDictionary;
    Slots _fixedUpdateDictionary;
    Slots _lateUpdateDictionary;
    std::vector<RemovalPair> _removalPairs;
    // The removals being applied, kept between frames so applying them allocates nothing once warm.
    struct Pending {
        std::vector<Callback>* list;
        const Callback* action;
        int32_t next;  // the next pending removal of the same hash
        bool used;
    };
    std::vector<Pending> _pendingRemovals;
    std::vector<int32_t> _pendingHeads;
    std::vector<std::vector<Callback>*> _pendingLists;
    bool _isInitialized = false;
};

}  // namespace varnel
