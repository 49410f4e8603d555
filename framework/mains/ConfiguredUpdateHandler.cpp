#include "framework/mains/ConfiguredUpdateHandler.h"

#include <algorithm>
#include <cstdint>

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
    if (_removalPairs.empty()) return;
    // Each removal takes out the first registration equal to it that is left in each slot of its
    // name: per slot, one pass that drops the first registrations matching a pending removal. The
    // pending ones are hashed by slot and owner, so a registration finds its match at once.
    auto& pending = _pendingRemovals;
    auto& heads = _pendingHeads;
    pending.clear();
    for (const RemovalPair& pair : _removalPairs)
        for (Slots* slots : {&_updateDictionary, &_fixedUpdateDictionary, &_lateUpdateDictionary})
            if (auto* list = slots->Find(pair.Tag)) pending.push_back({list, &pair.Action, -1, false});
    int bits = 3;
    while ((size_t{1} << bits) < pending.size() * 2) ++bits;
    heads.assign(size_t{1} << bits, -1);
    const auto head = [&heads, bits](const std::vector<Callback>* list, const void* owner) -> int32_t& {
        constexpr uint64_t kSpread = 0x9E3779B97F4A7C15ull;  // Fibonacci hashing: the top bits mix all
        const uint64_t key =
            reinterpret_cast<uintptr_t>(list) ^ (reinterpret_cast<uintptr_t>(owner) * kSpread);
        return heads[static_cast<size_t>((key * kSpread) >> (64 - bits))];
    };
    for (size_t i = 0; i < pending.size(); ++i) {
        int32_t& first = head(pending[i].list, pending[i].action->Owner());
        pending[i].next = first;
        first = static_cast<int32_t>(i);
    }
    auto& done = _pendingLists;  // the slots passed over already: a handler has few
    done.clear();
    for (const Pending& removal : pending) {
        std::vector<Callback>* list = removal.list;
        if (std::find(done.begin(), done.end(), list) != done.end()) continue;
        done.push_back(list);
        std::erase_if(*list, [&](const Callback& callback) {
            for (int32_t at = head(list, callback.Owner()); at >= 0;
                 at = pending[static_cast<size_t>(at)].next) {
                Pending& candidate = pending[static_cast<size_t>(at)];
                if (candidate.used || candidate.list != list || !(*candidate.action == callback)) continue;
                candidate.used = true;
                return true;
            }
            return false;
        });
    }
    pending.clear();
    done.clear();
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
