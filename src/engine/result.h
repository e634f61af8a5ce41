#pragma once

#include <optional>
#include <string>
#include <utility>

namespace nubio {

/// The outcome of an operation that can fail: either a value or an error text.
template <class T> class Result {
  public:
    /// A successful result holding value.
    static Result ok(T value) {
        Result r;
        r.value_ = std::move(value);
        return r;
    }
    /// A failed result with a readable reason.
    static Result fail(std::string error) {
        Result r;
        r.error_ = std::move(error);
        return r;
    }

    explicit operator bool() const { return value_.has_value(); }
    bool has_value() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    const std::string& error() const { return error_; }

  private:
    std::optional<T> value_;
    std::string error_;
};

/// The outcome of an operation without a value: success, or failure with an error text.
class Status {
  public:
    static Status success() { return Status(true, {}); }
    static Status failure(std::string error) { return Status(false, std::move(error)); }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }

  private:
    Status(bool ok, std::string error) : ok_(ok), error_(std::move(error)) {}
    bool ok_;
    std::string error_;
};

} // namespace nubio
