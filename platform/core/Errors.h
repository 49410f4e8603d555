#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Failures that pass to the caller: a missing or duplicate key, a wrong type, an unsupported
// operation. Engine callbacks, routine steps and graph flows catch them at their boundary.
class UsageError : public std::logic_error {
  public:
    explicit UsageError(const std::string& what) : std::logic_error(what) {}
};

class ArgumentError : public UsageError {
  public:
    using UsageError::UsageError;
};

class ArgumentOutOfRangeError : public ArgumentError {
  public:
    using ArgumentError::ArgumentError;
};

class NullReferenceError : public UsageError {
  public:
    using UsageError::UsageError;
};

class KeyNotFoundError : public UsageError {
  public:
    using UsageError::UsageError;
};

class DuplicateKeyError : public ArgumentError {
  public:
    using ArgumentError::ArgumentError;
};

class TypeMismatchError : public UsageError {
  public:
    using UsageError::UsageError;
};

class InvalidOperationError : public UsageError {
  public:
    using UsageError::UsageError;
};

class NotSupportedError : public UsageError {
  public:
    using UsageError::UsageError;
};

class NotImplementedError : public UsageError {
  public:
    using UsageError::UsageError;
};

}  // namespace platform
