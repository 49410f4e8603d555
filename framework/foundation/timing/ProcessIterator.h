#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// One step that a process iterator runs.
class IIteratedProcess {
  public:
    PLATFORM_INTERFACE(IIteratedProcess);
    virtual ~IIteratedProcess() = default;
    virtual void OnIteratedProcess() = 0;
};

// What an iterator's copy carries: its steps (assets that are steps), in order, and their saved form.
struct ProcessIteratorAuthored {
    std::vector<platform::Ref<platform::DataAsset>> _iteratedProcesses;
    std::string _serializedJson_iteratedProcesses;
    std::vector<platform::Ref<platform::Object>> _serializedObject_iteratedProcesses;
};

// A data asset that runs a list of steps in order; a nested iterator runs its own list in place.
class ProcessIterator final : public platform::Cloneable<ProcessIterator, platform::DataAsset>,
                              public IIteratedProcess,
                              private ProcessIteratorAuthored {
  public:
    ProcessIterator() = default;
    ProcessIterator(const ProcessIterator& other) : Cloneable(other), ProcessIteratorAuthored(other) {}

    template <class T>
    requires std::is_base_of_v<platform::DataAsset, T> && std::is_base_of_v<IIteratedProcess, T>
    void AddIteratedProcess(T* process) { _iteratedProcesses.emplace_back(process); }
    const std::vector<platform::Ref<platform::DataAsset>>& IteratedProcesses() const {
        return _iteratedProcesses;
    }

    // Runs every present step in list order. An iterator that reaches itself through its list is
    // reported and not run again, instead of recursing without end.
    void ProcessAll();
    void OnIteratedProcess() override { ProcessAll(); }

    // The list is saved through its serialised text and object list.
    void OnBeforeSave() override;
    void OnAfterLoad() override;
    const std::string& SerializedJson() const { return _serializedJson_iteratedProcesses; }
    const std::vector<platform::Ref<platform::Object>>& SerializedObjects() const {
        return _serializedObject_iteratedProcesses;
    }

  private:
    bool _processing = false;
};

}  // namespace varnel
