#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/Errors.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/graph/FlowNode.h"

namespace varnel {

// An event node that joins an event of the object its parameter holds when its graph starts, and
// leaves that same object when the graph stops, whatever the parameter holds by then. A second
// start and a stop without a start do nothing.
template <class TBase, class TSource>
class JoinedEventNode : public TBase, public platform::LifetimeToken {
  public:
    void OnGraphStarted() override {
        TBase::OnGraphStarted();
        if (_joined) return;
        TSource* source = Source();
        if (!source) {
            throw platform::NullReferenceError(platform::ShortTypeName(typeid(*this)) + " has no " +
                                               platform::ShortTypeName(typeid(TSource)) + " to listen to");
        }
        Listen(*source, true);
        _source = source;
        _joined = true;
    }
    void OnGraphStoped() override {
        TBase::OnGraphStoped();
        if (!_joined) return;
        _joined = false;
        if (TSource* source = _source.Get()) Listen(*source, false);
        _source = nullptr;
    }

  protected:
    // What the parameter holds now.
    virtual TSource* Source() const = 0;
    virtual void Listen(TSource& source, bool listen) = 0;

  private:
    platform::Ref<TSource> _source;
    bool _joined = false;
};

}  // namespace varnel
