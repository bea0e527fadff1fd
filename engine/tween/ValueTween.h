#pragma once

#include "engine/tween/TweenRegistry.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <type_traits>

namespace engine {

// Unclamped: back and elastic eases overshoot past both ends. The a(1 - t) + bt form
// lands exactly on b at t = 1.
inline float Interpolate(float a, float b, float t) {
    return a * (1.0f - t) + b * t;
}
template <glm::length_t N>
glm::vec<N, float> Interpolate(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t) {
    return a * (1.0f - t) + b * t;
}
// The shortest way round.
inline glm::quat Interpolate(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, t);
}
inline int Interpolate(int a, int b, float t) {
    return static_cast<int>(std::lround(Interpolate(static_cast<float>(a), static_cast<float>(b), t)));
}

// The end of a relative tween: its start moved by the offset.
template <typename T>
T OffsetBy(const T& start, const T& offset) {
    return start + offset;
}
inline glm::quat OffsetBy(const glm::quat& start, const glm::quat& offset) {
    return start * offset;
}

// A value animated through a getter and a setter. The start is read when the tween
// begins, after its delay.
template <typename T>
class ValueTween : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end), m_to(end) {}

    // Starts from `start` instead of the value read at the beginning.
    ValueTween& From(T start) {
        m_from = start;
        m_hasFrom = true;
        return *this;
    }
    // The end given at creation becomes an offset from the start.
    ValueTween& SetRelative(bool relative = true) {
        m_relative = relative;
        return *this;
    }

    const T& StartValue() const { return m_start; }
    // The value reached at the end (the start plus the offset for a relative tween).
    const T& EndValue() const { return m_to; }

  protected:
    void Begin() override {
        m_start = m_hasFrom ? m_from : (m_getter ? m_getter() : m_end);
        m_to = m_relative ? OffsetBy(m_start, m_end) : m_end;
    }
    void Apply(float eased, float /*t*/) override {
        if (m_setter) m_setter(Interpolate(m_start, m_to, eased));
    }

  private:
    Getter m_getter;
    Setter m_setter;
    T m_end;
    T m_to;
    T m_start{};
    T m_from{};
    bool m_hasFrom = false;
    bool m_relative = false;
};

// The value type comes from `end`; getter and setter may be any callables.
template <typename T>
ValueTween<T>& TweenValue(TweenRegistry& registry,
                          std::type_identity_t<typename ValueTween<T>::Getter> getter,
                          std::type_identity_t<typename ValueTween<T>::Setter> setter, T end,
                          float duration) {
    return registry.Add<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
}

}  // namespace engine
