#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

/// Something that a `Ref` can point at. Referents and their references stay on one thread.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

protected:
    Referent() = default;
    ~Referent() {
        Expire();
        Release(pulse);
    }

    /// From here on every reference to this reads as unset, although the memory is still there.
    void Expire() { Share().alive = false; }

private:
    template <class> friend class Ref;

    /// Outlives the referent for as long as somebody may still ask about it.
    struct Pulse {
        int holders = 1;
        bool alive = true;
    };

    Pulse& Share() const;
    static void Release(Pulse* held);

    mutable Pulse* pulse = nullptr;
};

[[noreturn]] void ThrowUnsetReference();

/// A weak reference: it reads as unset once its target is destroyed, and following an unset one throws.
/// `T` has to be complete only where a reference is pointed at something.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), pulse(pointer ? &static_cast<const Referent*>(pointer)->Share() : nullptr) {
        Hold();
    }
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    Ref(const Ref& other) : target(other.target), pulse(other.pulse) { Hold(); }
    Ref(Ref&& other) noexcept : target(other.target), pulse(std::exchange(other.pulse, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(pulse, other.pulse);
        return *this;
    }
    ~Ref() {
        if (pulse) {
            Referent::Release(pulse);
        }
    }

    T* Get() const { return pulse && pulse->alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) {
            ThrowUnsetReference();
        }
        return *target;
    }

private:
    void Hold() {
        if (pulse) {
            ++pulse->holders;
        }
    }

    T* target = nullptr;
    Referent::Pulse* pulse = nullptr;
};

/// An owner for listeners and callbacks that belong to no other referent: they end when it does.
class Lifetime final : public Referent {};
