#pragma once

namespace varnel {

// A component that points at another object (a component, or an object exposing a component
// interface). Chains of pointers end at the object finally pointed at.
template <class T>
class IReferencePointer {
  public:
    virtual ~IReferencePointer() = default;
    // The object pointed at, or nullptr when unset.
    virtual T* Pointed() = 0;
    // The last object of the pointer chain.
    virtual T* GetFinal() = 0;
};

}  // namespace varnel
