#pragma once

#include <optional>
#include <string>

#include "platform/core/Type.h"

namespace varnel {

class IMainBehaviour;

// The interface of every data set.
class IMBDataSet {
  public:
    PLATFORM_INTERFACE(IMBDataSet);
    virtual ~IMBDataSet() = default;
    // Attaches the data set to its main (none for a global data set); takes effect once.
    virtual void InitializeData(IMainBehaviour* main) = 0;
    // The main is going away; the data set releases what it holds.
    virtual void OnRemoveData(IMainBehaviour* main) = 0;
    virtual void ConfigureEditorData(IMainBehaviour* main) = 0;
};

// One installed data set of a main: ID none for a direct one, the key for a keyed one, the index
// as decimal text for an indexed one.
struct DataSetInfo {
    std::optional<std::string> ID;
    IMBDataSet* DataSet = nullptr;
    bool IsDirect = false;

    bool operator==(const DataSetInfo&) const = default;
};

}  // namespace varnel
