#include "framework/mains/ConfiguredUpdateHandler.h"

#include <algorithm>

namespace varnel {

namespace {

void AddSlots(const std::vector<platform::Ref<GenericKey>>& keys,
              platform::OrderedMap<std::string, std::vector<ConfiguredUpdateHandler::Callback>>& slots) {
    // A key listed twice is a configuration error of the slot table.
    for (const auto& key : keys) slots.Add(key->ID(), {});
}

}  // namespace

void ConfiguredUpdateHandler::InitializeIfNot() {
    if (_isInitialized) return;
    AddSlots(_updateConfiguration, _updateDictionary);
    AddSlots(_fixedUpdateConfiguration, _fixedUpdateDictionary);
    AddSlots(_lateUpdateConfiguration, _lateUpdateDictionary);
    _isInitialized = true;
}

void ConfiguredUpdateHandler::RegisterConfiguredUpdate(const std::string& updateTag,
                                                       const std::string& updateName,
                                                       const Callback& callback) {
    (void)updateName;
    for (Slots* slots : {&_updateDictionary, &_fixedUpdateDictionary, &_lateUpdateDictionary})
        if (auto* list = slots->Find(updateTag)) list->push_back(callback);
}

void ConfiguredUpdateHandler::UnregisterConfiguredUpdate(const std::string& updateTag,
                                                         const Callback& callback) {
    _removalPairs.push_back(RemovalPair{updateTag, callback});
}

void ConfiguredUpdateHandler::Awake() {
    if (_initializeAtAwake) InitializeIfNot();
}

void ConfiguredUpdateHandler::ApplyRemovals() {
    for (const RemovalPair& pair : _removalPairs) {
        for (Slots* slots : {&_updateDictionary, &_fixedUpdateDictionary, &_lateUpdateDictionary}) {
            auto* list = slots->Find(pair.Tag);
            if (!list) continue;
            auto found = std::find(list->begin(), list->end(), pair.Action);
            if (found != list->end()) list->erase(found);
        }
    }
    _removalPairs.clear();
}

void ConfiguredUpdateHandler::Run(Slots& slots) {
    for (auto& entry : slots) {
        // Only the callbacks present when the slot's turn began; later ones run next time.
        const size_t count = entry.second.size();
        for (size_t i = 0; i < count; ++i) {
            Callback callback = entry.second[i];
            callback();
        }
    }
}

void ConfiguredUpdateHandler::FixedUpdate() {
    ApplyRemovals();
    Run(_fixedUpdateDictionary);
}

void ConfiguredUpdateHandler::Update() {
    ApplyRemovals();
    Run(_updateDictionary);
}

void ConfiguredUpdateHandler::LateUpdate() {
    ApplyRemovals();
    Run(_lateUpdateDictionary);
}

void ConfiguredUpdateHandler::ApplyFromConfig(const UpdateHandlerConfig& config) {
    _updateConfiguration = config.UpdateConfiguration();
    _fixedUpdateConfiguration = config.FixedUpdateConfiguration();
    _lateUpdateConfiguration = config.LateUpdateConfiguration();
}

void ConfiguredUpdateHandler::SaveToConfig(UpdateHandlerConfig& config) const {
    config.SetUpdateConfiguration(_updateConfiguration);
    config.SetFixedUpdateConfiguration(_fixedUpdateConfiguration);
    config.SetLateUpdateConfiguration(_lateUpdateConfiguration);
}

}  // namespace varnel
