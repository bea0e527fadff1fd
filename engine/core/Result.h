#pragma once

#include <cassert>
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// The error half of a Result, made by Fail so a function can `return Fail("why");` whatever
// value it would otherwise give.
template <typename E>
struct Failure {
    E error;
};

template <typename E>
Failure<std::decay_t<E>> Fail(E&& error) {
    return {std::forward<E>(error)};
}

inline Failure<std::string> Fail(const char* error) {
    return {std::string(error)};
}

// What every parser and loader gives back: the value, or why there is none. The error is a
// text for the caller to log or show, unless a reader reports several problems at once.
template <typename T, typename E = std::string>
class [[nodiscard]] Result {
  public:
    // Anything a T can be made from, as a value returned where a T is expected would be.
    template <typename U = T>
    requires std::constructible_from<T, U&&> &&
        (!std::same_as<std::remove_cvref_t<U>, Result>)Result(U&& value)
        : m_state(std::in_place_index<0>, std::forward<U>(value)) {}
    template <typename F>
    requires std::constructible_from<E, F> Result(Failure<F> failure)
        : m_state(std::in_place_index<1>, std::move(failure.error)) {}

    bool Ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() & {
        assert(Ok());
        return std::get<0>(m_state);
    }
    const T& Value() const& {
        assert(Ok());
        return std::get<0>(m_state);
    }
    T&& Value() && {
        assert(Ok());
        return std::get<0>(std::move(m_state));
    }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T&& operator*() && { return std::move(*this).Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    T ValueOr(T fallback) const& { return Ok() ? Value() : std::move(fallback); }
    T ValueOr(T fallback) && { return Ok() ? std::move(*this).Value() : std::move(fallback); }

    const E& Error() const {
        assert(!Ok());
        return std::get<1>(m_state);
    }

  private:
    std::variant<T, E> m_state;
};

// A check or an action that gives nothing back but may fail: `return {};` is success.
template <typename E>
class [[nodiscard]] Result<void, E> {
  public:
    Result() = default;
    template <typename F>
    requires std::constructible_from<E, F> Result(Failure<F> failure) : m_error(std::move(failure.error)) {}

    bool Ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return Ok(); }

    const E& Error() const {
        assert(!Ok());
        return *m_error;
    }

  private:
    std::optional<E> m_error;
};

}  // namespace engine
