/*
 * Keeps a vector of weak references for order and a set of identities for membership, changed
 * together by each join, leave and prune. Readers skip references whose main is gone, so dead
 * entries may linger until an Add prunes them. Events are raised last, once both containers agree.
 */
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

int UniqueMainListDataSet::Count() const {
    return static_cast<int>(std::count_if(_mainList.begin(), _mainList.end(),
                                          [](const auto& main) { return static_cast<bool>(main); }));
}

// The threshold is twice the survivors, with a floor of 16: at 32 entries with 10 dead, 22 remain
// and the next prune waits for 44; with 5 left it waits for 16.
void UniqueMainListDataSet::PruneIfGrown() {
    if (_mainList.size() < _pruneAt) return;
    const size_t before = _mainList.size();
    std::erase_if(_mainList, [this](const platform::InterfaceRef<IMainBehaviour>& main) {
        if (main) return false;
        // The identity must leave the set with its entry, or the two containers would drift apart.
        _mainSet.erase(main.Identity());
        return true;
    });
    // Dropped entries shift later positions, so a walk in progress must see the count move.
    if (_mainList.size() != before) ++_changes;
    _pruneAt = std::max<size_t>(16, _mainList.size() * 2);
}

void UniqueMainListDataSet::Add(IMainBehaviour& main) {
    PruneIfGrown();
    platform::InterfaceRef<IMainBehaviour> ref(&main);
    // The insert doubles as the duplicate test, so a refused main leaves the list, count and
    // events untouched.
    if (!_mainSet.insert(ref.Identity()).second) {
        platform::Log::Error("You've already added main with name " + main.Name() + " to " + _listID +
                             " list, something is wrong with your logic");
        return;
    }
    _mainList.push_back(std::move(ref));
    ++_changes;
    // Handlers already find the main listed; onAdded comes before onChanged.
    _onAdded.Raise(*this, main);
    _onChanged.Raise(*this);
}

void UniqueMainListDataSet::Remove(IMainBehaviour& main) {
    const void* id = platform::InterfaceRef<IMainBehaviour>::IdentityOf(&main);
    if (_mainSet.erase(id) == 0) {
        platform::Log::Error("Main with name " + main.Name() + " is already doesn't exist in " + _listID +
                             " UniqueMainListDataSet");
        return;
    }
    auto found = std::find_if(_mainList.begin(), _mainList.end(),
                              [id](const auto& member) { return member.Identity() == id; });
    if (found != _mainList.end()) _mainList.erase(found);
    ++_changes;
    _onRemoved.Raise(*this, main);
    _onChanged.Raise(*this);
}

}  // namespace varnel
