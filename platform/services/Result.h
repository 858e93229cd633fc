#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

// The outcome of a service call that can fail: ok, or the reason it did not work.
class Status {
public:
    Status() = default;  // ok
    static Status Ok() { return {}; }
    static Status Fail(std::string reason) {
        Status s;
        s.reason_ = std::move(reason);
        return s;
    }
    bool ok() const { return !reason_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Empty when ok.
    const std::string& reason() const {
        static const std::string none;
        return reason_ ? *reason_ : none;
    }

private:
    std::optional<std::string> reason_;
};

// A value, or the reason there is none.
template <class T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Status failure) : failure_(std::move(failure)) {}
    static Result Fail(std::string reason) { return Result(Status::Fail(std::move(reason))); }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    // Empty when ok.
    const std::string& reason() const { return failure_.reason(); }
    Status status() const { return ok() ? Status::Ok() : failure_; }

private:
    std::optional<T> value_;
    Status failure_;
};

}  // namespace platform
