#pragma once
// The result-or-error values of the whole project: loaders, parsers, writers and
// engines return them instead of throwing. A failure carries the text shown to the
// user (without a closing full stop); richer error types derive from TError.
// Standard library only.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace course {

struct TError {
    std::string Message;
};

// A value of type T, or the error E (TError or a type derived from it).
template <typename T, typename E = TError> class [[nodiscard]] TResult {
public:
    TResult(T value) : State_(std::move(value)) {}
    TResult(E error) : State_(std::move(error)) {}

    bool Ok() const { return State_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    const T& Value() const& {
        assert(Ok());
        return std::get<0>(State_);
    }
    T& Value() & {
        assert(Ok());
        return std::get<0>(State_);
    }
    T&& Value() && {
        assert(Ok());
        return std::get<0>(std::move(State_));
    }
    const E& Error() const {
        assert(!Ok());
        return std::get<1>(State_);
    }
    const std::string& ErrorMessage() const { return Error().Message; }

private:
    std::variant<T, E> State_;
};

// Success, or the error of an action that yields no value.
class [[nodiscard]] TStatus {
public:
    static TStatus Success() { return TStatus(); }
    static TStatus Failure(std::string message) { return TStatus(TError{std::move(message)}); }
    TStatus(TError error) : Message_(std::move(error.Message)), Succeeded_(false) {}

    bool Ok() const { return Succeeded_; }
    explicit operator bool() const { return Ok(); }
    const std::string& ErrorMessage() const { return Message_; }

private:
    TStatus() = default;

    std::string Message_;
    bool Succeeded_ = true;
};

} // namespace course
