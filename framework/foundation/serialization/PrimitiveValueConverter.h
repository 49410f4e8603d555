/*
 * Splits conversion into one interface per value type and has one class implement three of them,
 * so that code holding the interface for T reaches the overload for T through a virtual call.
 */
#pragma once

namespace varnel {

template <class T>
class IPrimitiveValueConverter {
  public:
    virtual ~IPrimitiveValueConverter() = default;
    virtual T FromValue(T value) const = 0;
};

// Hands float, int and bool values through unchanged.
class PrimitiveValueConverter : public IPrimitiveValueConverter<float>,
                                public IPrimitiveValueConverter<int>,
                                public IPrimitiveValueConverter<bool> {
  public:
    float FromValue(float value) const override { return value; }
    int FromValue(int value) const override { return value; }
    bool FromValue(bool value) const override { return value; }
};

}  // namespace varnel
