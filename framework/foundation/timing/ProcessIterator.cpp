/*
 * Runs a list of data assets as steps, in list order, and converts that list to and from its
 * serialized form around saving and loading. A flag held during the run stops an iterator that is
 * reached again through its own list.
 */
#include "framework/foundation/timing/ProcessIterator.h"

#include "framework/foundation/serialization/VSerialization.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/core/Scopes.h"

namespace varnel {

void ProcessIterator::ProcessAll() {
    if (_processing) {
        // If A lists B and B lists A, the inner call on A logs and returns, and the outer run
        // continues.
        platform::Log::Error(
            "ProcessIterator " + Name() + " reaches itself through its list and is not run again.", this);
        return;
    }
    // Clears the flag on leaving the scope, even when a step throws.
    platform::FlagScope processing(_processing);
    // A step may edit the list: walk the list as it stood.
    const std::vector<platform::Ref<platform::DataAsset>> steps = _iteratedProcesses;
    for (const platform::Ref<platform::DataAsset>& step : steps) {
        // Empty entries and assets that are not iterated processes are skipped silently.
        if (auto* process = platform::InterfaceCast<IIteratedProcess>(step.Get()))
            process->OnIteratedProcess();
    }
}

void ProcessIterator::OnBeforeSave() {
    _serializedObject_iteratedProcesses.clear();
    VSerialization::SerializeValue(_iteratedProcesses, _serializedObject_iteratedProcesses,
                                   _serializedJson_iteratedProcesses);
}

void ProcessIterator::OnAfterLoad() {
    // With no saved text the current list is kept as it is.
    if (_serializedJson_iteratedProcesses.empty()) return;
    VSerialization::DeserializeValue(_iteratedProcesses, _serializedObject_iteratedProcesses,
                                     _serializedJson_iteratedProcesses);
}

}  // namespace varnel
