#pragma once

#include <string>
#include <utility>
#include <variant>

namespace nubio {

// A failure reported as a value: a short English text meant for the diagnostic log.
struct Error {
    std::string message;
};

// Either a value or an Error; every I/O path of the services returns one of these instead of throwing.
template <typename T> class Expected {
  public:
    Expected(T value) : state_(std::move(value)) {}
    Expected(Error error) : state_(std::move(error)) {}

    // True when the call produced a value.
    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only valid when ok().
    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }

    // The value, or the given fallback when the call failed.
    T value_or(T fallback) const { return ok() ? value() : std::move(fallback); }

    // The failure; only valid when !ok().
    const Error& error() const { return std::get<1>(state_); }

  private:
    std::variant<T, Error> state_;
};

// The outcome of an operation that yields nothing but may fail.
class Outcome {
  public:
    Outcome() = default;
    Outcome(Error error) : error_(std::move(error.message)), failed_(true) {}

    // A success.
    static Outcome success() { return {}; }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }

    // The failure's text; empty on success.
    const std::string& message() const { return error_; }

  private:
    std::string error_;
    bool failed_ = false;
};

} // namespace nubio
