#pragma once

#include <utility>

#include "framework/mains/datasets/MBDataSet.h"
#include "platform/core/Event.h"

namespace varnel {

class IMainBehaviour;

// One value kept as a data set, heard when it is replaced.
template <class TValue>
class IRodiVariableDataSet {
  public:
    using ValueEvent = platform::Event<IMainBehaviour*, const TValue&, const TValue&>;

    virtual ~IRodiVariableDataSet() = default;
    virtual const TValue& Value() const = 0;
    virtual void SetValue(TValue value) = 0;
    virtual ValueEvent& onValueChanged() = 0;
};

template <class TValue>
struct RodiVariableDataSetAuthored {
    TValue _value{};
};

// A data set holding one value; replacing it with a different one raises onValueChanged with the
// owning main, the old and the new value, and storing the value already held raises nothing.
template <class TValue>
class RodiVariableDataSet : public MBDataSet<RodiVariableDataSet<TValue>>,
                            public RodiVariableDataSetAuthored<TValue>,
                            public IRodiVariableDataSet<TValue> {
  public:
    using typename IRodiVariableDataSet<TValue>::ValueEvent;

    RodiVariableDataSet() = default;
    RodiVariableDataSet(const RodiVariableDataSet& other) : RodiVariableDataSetAuthored<TValue>(other) {}

    const TValue& Value() const override { return this->_value; }
    void SetValue(TValue value) override {
        if (value == this->_value) return;
        TValue old = std::exchange(this->_value, std::move(value));
        _onValueChanged.Raise(this->Main(), old, this->_value);
    }
    ValueEvent& onValueChanged() override { return _onValueChanged; }

  private:
    ValueEvent _onValueChanged;
};

}  // namespace varnel
