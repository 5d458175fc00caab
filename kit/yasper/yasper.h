#pragma once
// Shared ownership of predictors and their parts: a thin wrapper over
// std::shared_ptr whose dereference of an empty pointer throws instead of
// crashing.

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace yasper
{

struct NullPointerException : std::runtime_error {
    NullPointerException() : std::runtime_error("Tried to dereference a null pointer.") {}
};

template <typename T> class ptr
{
  public:
    ptr() = default;
    ptr(std::nullptr_t) {}
    // Takes ownership of a fresh heap object. Explicit, so that no raw pointer
    // (least of all `this`) becomes a second owner by accident.
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    explicit ptr(U* raw) : m_p(raw)
    {
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ptr(const ptr<U>& other) : m_p(other.shared())
    {
    }
    explicit ptr(std::shared_ptr<T> p) : m_p(std::move(p)) {}

    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }
    T* get() const { return m_p.get(); }
    bool isNull() const { return !m_p; }
    explicit operator bool() const { return static_cast<bool>(m_p); }
    long use_count() const { return m_p.use_count(); }
    const std::shared_ptr<T>& shared() const { return m_p; }

    void reset() { m_p.reset(); }

    template <typename U> bool operator==(const ptr<U>& o) const { return m_p.get() == o.get(); }
    template <typename U> bool operator!=(const ptr<U>& o) const { return m_p.get() != o.get(); }

  private:
    T* checked() const
    {
        if (!m_p)
            throw NullPointerException();
        return m_p.get();
    }

    std::shared_ptr<T> m_p;
};

// A fresh T built from the arguments, owned from the start.
template <typename T, typename... Args> ptr<T> make_ptr(Args&&... args)
{
    return ptr<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// The same object seen as a U, or an empty pointer when it is not one.
template <typename U, typename T> ptr<U> dynamic_ptr_cast(const ptr<T>& p)
{
    return ptr<U>(std::dynamic_pointer_cast<U>(p.shared()));
}

} // namespace yasper
