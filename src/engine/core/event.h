#pragma once

#include "engine/core/guard.h"
#include "engine/core/ref.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

/// A function with an owner. Calling it does nothing when it is empty or its owner has been destroyed.
template <class... Args> class Callback {
public:
    Callback() = default;

    /// `function` is a lambda, or a member function of `of`.
    template <class Owner, class Function> Callback(Owner& of, Function function) : owner(of) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            call = std::bind_front(function, &of);
        } else {
            call = std::move(function);
        }
    }

    explicit operator bool() const { return owner != nullptr; }
    bool BelongsTo(const Referent& candidate) const { return owner == &candidate; }
    /// Safe from inside the call itself.
    void Cancel() { owner = nullptr; }

    void operator()(Args... args) const {
        if (owner) {
            call(args...);
        }
    }

private:
    Ref<const Referent> owner;
    std::function<void(Args...)> call;
};

/// Listeners that are called in the order in which they were added, each for as long as its owner lives.
///
/// A listener may do anything, even destroy the event. One that is removed during a raise is not called any more, one
/// that is added is first called by the next raise, and one that throws does not keep the others from hearing.
template <class... Args> class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// `function` is a lambda, or a member function of `owner`.
    template <class Owner, class Function> void Add(Owner& owner, Function function) {
        auto next = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
        std::erase_if(*next, [](const auto& listener) { return !*listener; });
        next->push_back(std::make_shared<Callback<Args...>>(owner, std::move(function)));
        listeners = std::move(next);
    }

    /// Removes every listener of `owner`.
    void Remove(const Referent& owner) {
        ForEach([&](auto& listener) {
            if (listener.BelongsTo(owner)) {
                listener.Cancel();
            }
        });
    }

    /// Whether any listener's owner is still alive.
    bool HasListeners() const {
        bool found = false;
        ForEach([&](const auto& listener) { found = found || static_cast<bool>(listener); });
        return found;
    }

    void Raise(Args... args) const {
        ForEach([&](const auto& listener) { Contained([&] { listener(args...); }); });
    }

private:
    using List = std::vector<std::shared_ptr<Callback<Args...>>>;

    void ForEach(const auto& visit) const {
        if (const std::shared_ptr<const List> snapshot = listeners) {
            for (const auto& listener : *snapshot) {
                visit(*listener);
            }
        }
    }

    /// Replaced, never changed, so that a raise can hold on to the list without copying it.
    std::shared_ptr<const List> listeners;
};
