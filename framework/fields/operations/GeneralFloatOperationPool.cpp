/*
 * Hands operations out from the front of one static queue and takes them back at its end, so the
 * queue holds idle operations and whoever retrieves one owns it until it is returned.
 */
#include "framework/fields/operations/GeneralFloatOperationPool.h"

#include "platform/core/StaticReset.h"

namespace varnel {

std::deque<std::unique_ptr<GeneralFloatOperation>>& GeneralFloatOperationPool::Unused() {
    static std::deque<std::unique_ptr<GeneralFloatOperation>> unused;
    static platform::StaticReset::Registration reset([] { unused.clear(); });
    return unused;
}

std::unique_ptr<GeneralFloatOperation> GeneralFloatOperationPool::Retrieve() {
    auto& unused = Unused();
    if (unused.empty()) unused.push_back(std::make_unique<GeneralFloatOperation>());
    std::unique_ptr<GeneralFloatOperation> operation = std::move(unused.front());
    unused.pop_front();
    return operation;
}

void GeneralFloatOperationPool::Return(std::unique_ptr<GeneralFloatOperation> operation) {
    if (operation) Unused().push_back(std::move(operation));
}

void GeneralFloatOperationPool::EnsurePoolExistence(int count) {
    auto& unused = Unused();
    // Tops the queue up: with 4 idle and a count of 10 it adds 6. The cast keeps the comparison
    // signed, so a negative count adds none.
    while (static_cast<int>(unused.size()) < count)
        unused.push_back(std::make_unique<GeneralFloatOperation>());
}

void GeneralFloatOperationPool::ClearAllUnusedOperations() { Unused().clear(); }

}  // namespace varnel
