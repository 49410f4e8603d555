#include "framework/mains/datasets/UniqueMainListDataSet.h"

#include <algorithm>

#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Log.h"

namespace varnel {

std::vector<IMainBehaviour*> UniqueMainListDataSet::MainList() const {
    std::vector<IMainBehaviour*> mains;
    mains.reserve(_mainList.size());
    for (const auto& main : _mainList)
        if (IMainBehaviour* live = main.Get()) mains.push_back(live);
    return mains;
}

IMainBehaviour* UniqueMainListDataSet::First() const {
    for (const auto& main : _mainList)
        if (IMainBehaviour* live = main.Get()) return live;
    return nullptr;
}

void UniqueMainListDataSet::Add(IMainBehaviour& main) {
    if (!_mainSet.insert(&main).second) {
        platform::Log::Error("You've already added main with name " + main.Name() + " to " + _listID +
                             " list, something is wrong with your logic");
        return;
    }
    _mainList.emplace_back(&main);
    ++_changes;
    _onAdded.Raise(*this, main);
    _onChanged.Raise(*this);
}

void UniqueMainListDataSet::Remove(IMainBehaviour& main) {
    if (_mainSet.erase(&main) == 0) {
        platform::Log::Error("Main with name " + main.Name() + " is already doesn't exist in " + _listID +
                             " UniqueMainListDataSet");
        return;
    }
    auto found = std::find(_mainList.begin(), _mainList.end(), &main);
    if (found != _mainList.end()) _mainList.erase(found);
    ++_changes;
    _onRemoved.Raise(*this, main);
    _onChanged.Raise(*this);
}

}  // namespace varnel
