#pragma once

namespace varnel {

// Raises a flag for a scope and lowers it when the scope ends, also when a hook throws.
struct FlagScope {
    explicit FlagScope(bool& flag) : flag(flag) { flag = true; }
    ~FlagScope() { flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    bool& flag;
};

}  // namespace varnel
