#pragma once

#include <memory>

namespace engine {

// Shared by an object and the handles to it; cleared when the object dies.
struct LifeToken {
    bool alive = true;
};

// Every scene object and component carries one, so non-owning references can
// tell when their target is gone.
class Lifetime {
  public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { MarkDead(); }

    // Made when first asked for (on the scene's thread): most objects never have a handle.
    std::weak_ptr<LifeToken> Token() const {
        if (!m_token) m_token = std::make_shared<LifeToken>(LifeToken{!m_dead});
        return m_token;
    }
    bool Alive() const { return m_token ? m_token->alive : !m_dead; }

  protected:
    void MarkDead() {
        m_dead = true;
        if (m_token) m_token->alive = false;
    }

  private:
    mutable std::shared_ptr<LifeToken> m_token;
    bool m_dead = false;
};

// A non-owning reference that reads as null once its target is destroyed.
template <typename T>
class Handle {
  public:
    Handle() = default;
    Handle(T* target) : m_target(target) {  // NOLINT: implicit by design, like a pointer
        if (target) m_token = target->Token();
    }

    T* Get() const {
        auto token = m_token.lock();
        return token && token->alive ? m_target : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    T* m_target = nullptr;
    std::weak_ptr<LifeToken> m_token;
};

}  // namespace engine
