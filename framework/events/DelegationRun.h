#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Log.h"

namespace varnel::detail {

inline constexpr const char* kDelegationAlreadyRunning =
    "This delegation is already running, cancel it or use it when you know it finished, this should "
    "never happen!";
inline constexpr const char* kDelegationNotRunningCancel =
    "This delegation is not running, start it then you can cancel a delegation, this should never happen!";
inline constexpr const char* kDelegationNotRunningUpdate =
    "This delegation is not running, you cannot update it! This should never happen!";
inline constexpr const char* kDelegationNotParticipant =
    "This delegator is not registered to the delegation, its report is ignored!";
inline constexpr const char* kDelegationTableChanged =
    "The participants of a delegation changed while they were being told";

// The participants of one delegation with their done flags, in registration order, and the run
// they are held in; shared by the plain and the typed delegation. `Derived` tells the participants
// and raises the events, each with the argument of the run they belong to (`RunArgument()`, read
// when the run begins and when it ends):
//   NotifyBegin / NotifyCompleted / NotifyCancelled (TDelegator&, argument), RaiseStart,
//   RaiseComplete, RaiseCanceled, RaiseAnyFinalize (argument), and kBeginOverCopy (begin
//   notifications over a copy of the table, so participants may report, register and unregister
//   from their begin callback).
// A participant that is an engine object and was destroyed without unregistering counts as gone.
template <class Derived, class TDelegator>
class DelegationRun {
  protected:
    struct Entry {
        platform::InterfaceRef<TDelegator> delegator;
        bool isFinished = false;
    };

    bool Running() const { return _isDelegating; }
    bool IsRegistered(const TDelegator& delegator) const { return IndexOf(delegator) != kNone; }

    // A participant already registered is a duplicate-key failure; the table stays as it was.
    void AddParticipant(TDelegator& delegator) {
        std::erase_if(_delegatorDictionary, [](const Entry& entry) { return !entry.delegator; });
        if (IsRegistered(delegator))
            throw platform::DuplicateKeyError("The delegator is already registered to this delegation");
        _delegatorDictionary.push_back(Entry{platform::InterfaceRef<TDelegator>(&delegator), false});
        ++_version;
    }

    // Leaving the run counts as the last report: the run completes when everyone left is done.
    void RemoveParticipant(const TDelegator& delegator) {
        const size_t index = IndexOf(delegator);
        if (index == kNone) return;
        _delegatorDictionary.erase(_delegatorDictionary.begin() + static_cast<ptrdiff_t>(index));
        ++_version;
        if (_isDelegating && Evaluate()) Complete();
    }

    void Report(const TDelegator& delegator, bool isDelegatorFinished) {
        if (!_isDelegating) {
            platform::Log::Error(kDelegationNotRunningUpdate);
            return;
        }
        const size_t index = IndexOf(delegator);
        if (index == kNone) {
            platform::Log::Warning(kDelegationNotParticipant);
            return;
        }
        _delegatorDictionary[index].isFinished = isDelegatorFinished;
        ++_version;
        if (Evaluate()) Complete();
    }

    // `prepare` runs once the run is under way, before anyone is told.
    template <class Prepare>
    bool BeginRun(Prepare&& prepare) {
        if (_isDelegating) {
            platform::Log::Error(kDelegationAlreadyRunning);
            return false;
        }
        _isDelegating = true;
        const uint64_t run = ++_run;
        std::forward<Prepare>(prepare)();
        const auto arg = Self().RunArgument();
        try {
            if constexpr (Derived::kBeginOverCopy) {
                const std::vector<Entry> participants = _delegatorDictionary;
                for (const Entry& entry : participants) {
                    // A participant's report may have completed the run already.
                    if (!IsRun(run)) break;
                    if (TDelegator* delegator = entry.delegator.Get()) Self().NotifyBegin(*delegator, arg);
                }
            } else {
                WalkLive([this, run, &arg](TDelegator& delegator) {
                    if (IsRun(run)) Self().NotifyBegin(delegator, arg);
                });
            }
        } catch (...) {
            // A failed begin must not leave the run open for ever: it is cancelled before the
            // failure goes on.
            if (IsRun(run)) {
                try {
                    EndRun(&Derived::NotifyCancelled, &Derived::RaiseCanceled);
                } catch (const std::exception& error) {
                    platform::Log::Exception(error);
                }
            }
            throw;
        }
        Self().RaiseStart(arg);
        // The begin callbacks may have completed this run already (the flags are reset then).
        if (IsRun(run) && Evaluate()) Complete();
        return true;
    }

    bool CancelRun() {
        if (!_isDelegating) {
            platform::Log::Error(kDelegationNotRunningCancel);
            return false;
        }
        EndRun(&Derived::NotifyCancelled, &Derived::RaiseCanceled);
        return true;
    }

    // Walks the live table; a change of the table during the walk ends it at the next step.
    template <class F>
    void WalkLive(F&& visit) {
        const uint64_t version = _version;
        for (size_t i = 0;; ++i) {
            if (_version != version) throw platform::InvalidOperationError(kDelegationTableChanged);
            if (i >= _delegatorDictionary.size()) break;
            if (TDelegator* delegator = _delegatorDictionary[i].delegator.Get()) visit(*delegator);
        }
    }

  private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    Derived& Self() { return static_cast<Derived&>(*this); }

    bool IsRun(uint64_t run) const { return _isDelegating && _run == run; }

    size_t IndexOf(const TDelegator& delegator) const {
        for (size_t i = 0; i < _delegatorDictionary.size(); ++i) {
            if (_delegatorDictionary[i].delegator.Get() == &delegator) return i;
        }
        return kNone;
    }

    // True when every participant still there is done, and when there is none.
    bool Evaluate() const {
        for (const Entry& entry : _delegatorDictionary) {
            if (entry.delegator && !entry.isFinished) return false;
        }
        return true;
    }

    void Complete() { EndRun(&Derived::NotifyCompleted, &Derived::RaiseComplete); }

    // The run is over, its flags cleared, before anyone hears of it: a run started from one of its
    // notices, or after a notice failed, waits for every participant again. The notices go to the
    // participants as they stood when the run ended; a change of the table from a notice ends the
    // walk with a failure, unless a notice started a new run: those after it that still take part
    // then hear of this run's end all the same, with this run's argument.
    template <class Notify, class Raise>
    void EndRun(Notify notify, Raise raise) {
        _isDelegating = false;
        for (Entry& entry : _delegatorDictionary) entry.isFinished = false;
        const uint64_t run = _run;
        const uint64_t version = _version;
        const auto arg = Self().RunArgument();
        const std::vector<Entry> told = _delegatorDictionary;
        for (size_t i = 0;; ++i) {
            if (_run == run && _version != version)
                throw platform::InvalidOperationError(kDelegationTableChanged);
            if (i >= told.size()) break;
            TDelegator* delegator = told[i].delegator.Get();
            if (delegator && IsRegistered(*delegator)) (Self().*notify)(*delegator, arg);
        }
        (Self().*raise)(arg);
        Self().RaiseAnyFinalize(arg);
    }

    std::vector<Entry> _delegatorDictionary;
    bool _isDelegating = false;
    // Which run is under way, so steps of a run that ended inside a callback are not repeated.
    uint64_t _run = 0;
    uint64_t _version = 0;
};

}  // namespace varnel::detail
