#pragma once
// Result-or-error values of the assessment engine. A failure carries the text that
// the application's error box shows (without the closing full stop).

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace stm {

struct TEngineError {
    std::string Message;
};

template <typename T> class TResult {
public:
    TResult(T value) : State(std::move(value)) {}
    TResult(TEngineError error) : State(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(State); }
    explicit operator bool() const { return Ok(); }

    const T& Value() const& {
        assert(Ok());
        return std::get<T>(State);
    }
    T& Value() & {
        assert(Ok());
        return std::get<T>(State);
    }
    T&& Value() && {
        assert(Ok());
        return std::get<T>(std::move(State));
    }
    const std::string& ErrorMessage() const {
        assert(!Ok());
        return std::get<TEngineError>(State).Message;
    }

private:
    std::variant<T, TEngineError> State;
};

// Success or the error of an action that yields no value.
class TStatus {
public:
    static TStatus Success() { return TStatus(); }
    static TStatus Failure(std::string message) { return TStatus(std::move(message), false); }
    TStatus(TEngineError error) : Message(std::move(error.Message)), Succeeded(false) {}

    bool Ok() const { return Succeeded; }
    explicit operator bool() const { return Ok(); }
    const std::string& ErrorMessage() const { return Message; }

private:
    TStatus() = default;
    TStatus(std::string message, bool ok) : Message(std::move(message)), Succeeded(ok) {}

    std::string Message;
    bool Succeeded = true;
};

} // namespace stm
