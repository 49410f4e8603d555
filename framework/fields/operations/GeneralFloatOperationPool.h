#pragma once

#include <deque>
#include <memory>

#include "framework/fields/operations/GeneralFloatOperation.h"
#include "framework/foundation/singletons/NonPersistentSingleton.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct GeneralFloatOperationPoolAuthored {
    // Operations made in advance when the pool initialises.
    int _initialCount = 10;
};

// Keeps the unused float operations of the whole program, so that applying an effect allocates
// nothing while one is free. It works without an instance: an empty pool makes one on demand.
class GeneralFloatOperationPool
    : public platform::Cloneable<GeneralFloatOperationPool,
                                 NonPersistentSingleton<GeneralFloatOperationPool>>,
      public GeneralFloatOperationPoolAuthored {
  public:
    GeneralFloatOperationPool() = default;
    GeneralFloatOperationPool(const GeneralFloatOperationPool& other)
        : Cloneable(other), GeneralFloatOperationPoolAuthored(other) {}

    // The longest-waiting operation; a new one when none waits.
    static std::unique_ptr<GeneralFloatOperation> Retrieve();
    // Resets nothing: configuring and starting overwrite everything on the next use.
    static void Return(std::unique_ptr<GeneralFloatOperation> operation);
    static void EnsurePoolExistence(int count);
    static void ClearAllUnusedOperations();
    static const std::deque<std::unique_ptr<GeneralFloatOperation>>& UnusedOperations() { return Unused(); }

  protected:
    void OnInitialize() override { EnsurePoolExistence(_initialCount); }
    void OnValidDestroy() override {
        NonPersistentSingleton::OnValidDestroy();
        ClearAllUnusedOperations();
    }

  private:
    static std::deque<std::unique_ptr<GeneralFloatOperation>>& Unused();
};

}  // namespace varnel
