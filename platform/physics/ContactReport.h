#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

// The report of a world's pairs in hand to its contact handlers, shared by the 3D and the 2D world.
// While it runs, the colliders that leave the physics are noted, so a pair whose collider left
// hears nothing more even when the collider is back at once, and a step asked for waits until the
// pairs are reported whole. `Step` is what a step is asked with (nothing, or its dt).
template <class C, class... Step>
class ContactReport {
  public:
    // Marks the pairs as being reported until it goes out of scope.
    class Scope {
      public:
        explicit Scope(ContactReport& report) : _report(report) { _report._reporting = true; }
        ~Scope() {
            _report._reporting = false;
            _report._left.clear();  // keeps its room for the next report
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        ContactReport& _report;
    };

    [[nodiscard]] Scope Begin() { return Scope(*this); }

    // A collider that left the physics; noted only while the pairs are reported.
    void NoteLeft(const C* collider) {
        if (_reporting) _left.push_back(collider);
    }
    // Whether the collider left the physics since the report began, back since or not.
    bool LeftMeanwhile(const C* collider) const {
        return std::find(_left.begin(), _left.end(), collider) != _left.end();
    }

    // Holds a step asked for while the pairs are reported, to run after them; false if it may run now.
    bool HoldStep(const Step&... step) {
        if (!_reporting) return false;
        if constexpr (sizeof...(Step) == 0) {
            ++_held;
        } else {
            _held.emplace_back(step...);
        }
        return true;
    }
    // The most held steps one outer step runs: a handler that asks for a step on every call would
    // otherwise keep that step running for ever.
    static constexpr size_t kMaxHeldSteps = 64;

    // Runs the steps held, in the order they were asked, those they hold in turn included, up to
    // kMaxHeldSteps; past them one error line names the `world`, and the rest are dropped.
    template <class Run>
    void RunHeldSteps(std::string_view world, Run&& run) {
        size_t ran = 0;
        bool dropped = false;
        if constexpr (sizeof...(Step) == 0) {
            for (; _held > 0 && ran < kMaxHeldSteps; --_held, ++ran) run();
            dropped = _held > 0;
            _held = 0;
        } else {
            // Copied out: a step run may hold another and move the list.
            for (; ran < _held.size() && ran < kMaxHeldSteps; ++ran)
                std::apply(run, std::tuple<Step...>(_held[ran]));
            dropped = ran < _held.size();
            _held.clear();
        }
        if (dropped)
            Log::Error(std::string(world) + " ran " + std::to_string(kMaxHeldSteps) +
                       " steps asked for during its contact reports in one step and dropped the rest");
    }

  private:
    bool _reporting = false;
    std::vector<const C*> _left;
    // Steps asked for while the pairs were being reported: their count, or what each was asked with.
    std::conditional_t<sizeof...(Step) == 0, size_t, std::vector<std::tuple<Step...>>> _held{};
};

}  // namespace platform
