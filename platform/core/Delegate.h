#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Lifetime.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Object.h"

namespace platform {

// The caller-given identity of a lambda registration: a text, a number or an address.
// Texts compare by content, so the same literal in two files names the same registration.
class DelegateKey {
  public:
    constexpr DelegateKey() = default;
    constexpr DelegateKey(std::string_view text) : _value(Hash(text)) {}
    constexpr DelegateKey(const char* text) : DelegateKey(std::string_view(text)) {}
    DelegateKey(const std::string& text) : DelegateKey(std::string_view(text)) {}
    template <class I>
    requires std::integral<I> || std::is_enum_v<I>
    constexpr DelegateKey(I value) : _value(static_cast<uint64_t>(value)) {}
    DelegateKey(const void* address) : _value(reinterpret_cast<uintptr_t>(address)) {}

    constexpr uint64_t Value() const { return _value; }
    constexpr bool operator==(const DelegateKey&) const = default;

  private:
    static constexpr uint64_t Hash(std::string_view text) {
        uint64_t hash = 14695981039346656037ull;
        for (char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        return hash;
    }

    uint64_t _value = 0;
};

namespace detail {

// One distinct address per method or function, the identity a bound delegate compares by.
template <auto Method>
struct MethodTag {
    static constexpr char id = 0;
};

template <class M>
struct MemberPointerClass;
template <class C, class R, class... A>
struct MemberPointerClass<R (C::*)(A...)> {
    using type = C;
};
template <class C, class R, class... A>
struct MemberPointerClass<R (C::*)(A...) const> {
    using type = const C;
};
template <class C, class R, class... A>
struct MemberPointerClass<R (C::*)(A...) noexcept> {
    using type = C;
};
template <class C, class R, class... A>
struct MemberPointerClass<R (C::*)(A...) const noexcept> {
    using type = const C;
};

}  // namespace detail

template <class Signature>
class Delegate;

class Subscription;

// A callback bound to an owner. Two delegates are equal when they name the same owner and the
// same method (or, for lambdas, the same caller-given key), so a fresh delegate for an owner and
// method removes one registered earlier. A delegate whose owner is a destroyed engine object or
// whose owner's lifetime token has ended is no longer alive and is skipped when invoked.
//
// Members are bound only on owners whose death the delegate can see (engine objects, holders of
// a LifetimeToken); an owner that provably outlives the callee is passed as OutlivesCallee(owner).
template <class R, class... Args>
class Delegate<R(Args...)> {
  public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}
    Delegate(const Delegate& other) { CopyFrom(other); }
    Delegate(Delegate&& other) noexcept { MoveFrom(other); }
    Delegate& operator=(const Delegate& other) {
        if (this != &other) {
            Reset();
            CopyFrom(other);
        }
        return *this;
    }
    Delegate& operator=(Delegate&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    ~Delegate() { DestroyCallable(); }

    // A member function of `owner`: `Delegate<void(int)>::Bind<&Foo::OnHit>(foo)`.
    template <auto Method, class Owner>
    static Delegate Bind(Owner& owner) {
        static_assert(detail::WatchableOwner<Owner>,
                      "the owner's death would go unseen: derive it from platform::LifetimeToken (or "
                      "return one from Lifetime()), or bind platform::OutlivesCallee(owner)");
        return BindWatching<Method>(owner, detail::WatchBlockOf(&owner));
    }
    template <auto Method, class Owner>
    static Delegate Bind(Owner* owner) {
        if (!owner) throw NullReferenceError("Cannot bind a delegate to a null owner");
        return Bind<Method>(*owner);
    }
    template <auto Method, class Owner>
    static Delegate Bind(OutlivesCallee<Owner> owner) {
        return BindWatching<Method>(*owner.owner, nullptr);
    }

    // A free (or static member) function.
    template <auto Function>
    static Delegate Bind() {
        Delegate d;
        d._key = reinterpret_cast<uintptr_t>(&detail::MethodTag<Function>::id);
        d._kind = Kind::Function;
        d._invoke = &CallFunction<Function>;
        return d;
    }

    // A lambda or other callable on behalf of `owner`, compared by owner and `key`. An engine
    // object or a token holder is watched like a bound member's owner; any other owner is an
    // identity only, and the lambda must not reach it after it has gone.
    // Small callables are stored in place; larger ones are allocated once here.
    template <class Owner, class F>
    static Delegate FromLambda(Owner* owner, DelegateKey key, F&& callable) {
        Delegate d = Key(owner, key);
        d.StoreCallable(std::forward<F>(callable));
        return d;
    }
    template <class F>
    static Delegate FromLambda(std::nullptr_t, DelegateKey key, F&& callable) {
        return FromLambda(static_cast<const void*>(nullptr), key, std::forward<F>(callable));
    }

    // Names a lambda registration without a callable: equal to every FromLambda(owner, key, ...),
    // so it can remove one. Invoking it does nothing.
    template <class Owner>
    static Delegate Key(Owner* owner, DelegateKey key) {
        Delegate d = KeyWatching(owner, key, nullptr);
        if constexpr (!std::is_void_v<Owner>) d.Watch(owner);
        return d;
    }

    explicit operator bool() const { return _kind != Kind::Empty; }
    bool IsEmpty() const { return _kind == Kind::Empty; }
    // False when empty or when the owner has gone (a destroyed engine object, an ended token).
    bool IsAlive() const { return _kind != Kind::Empty && _watch.Alive(); }
    // IsAlive for a delegate known not to be empty: only the owner is looked at.
    bool OwnerAlive() const { return _watch.Alive(); }
    const void* Owner() const { return _owner; }

    // Calls the target. An empty delegate is a null-reference error; a delegate whose owner is
    // gone is skipped and gives the default result.
    R Invoke(Args... args) const {
        if (_kind == Kind::Empty) throw NullReferenceError("Cannot invoke an empty delegate");
        if (!_watch.Alive() || !_invoke) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else if constexpr (std::is_default_constructible_v<R>) {
                return R{};
            } else {
                throw InvalidOperationError("Cannot invoke a delegate whose owner is destroyed");
            }
        }
        if (_engineOwner) {
            // The callback may destroy its own owner; the memory stays until it has returned.
            detail::EngineScope scope;
            return _invoke(*this, std::forward<Args>(args)...);
        }
        return _invoke(*this, std::forward<Args>(args)...);
    }
    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }
    // For a raise that has found the owner alive and holds an engine scope for all its calls.
    void InvokeLive(Args... args) const {
        if (_invoke) _invoke(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return _kind == other._kind && _owner == other._owner && _key == other._key &&
               _watch.Control() == other._watch.Control();
    }

  private:
    enum class Kind : uint8_t { Empty, Method, Function, Lambda };
    using Invoker = R (*)(const Delegate&, Args&&...);

    // Copy, move and destroy of a stored callable; null for delegates without one.
    struct CallableOps {
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    static constexpr size_t kInlineSize = 3 * sizeof(void*);
    template <class F>
    static constexpr bool kStoredInline =
        sizeof(F) <= kInlineSize && alignof(F) <= alignof(void*) && std::is_nothrow_move_constructible_v<F>;

    friend class Subscription;

    template <auto Method, class Owner>
    static Delegate BindWatching(Owner& owner, detail::RefControl* watch) {
        using Class = typename detail::MemberPointerClass<decltype(Method)>::type;
        static_assert(std::is_convertible_v<Owner*, Class*>, "the owner must be of the method's class");
        Delegate d;
        Class* self = &owner;
        d._owner = const_cast<void*>(static_cast<const void*>(self));
        d._key = reinterpret_cast<uintptr_t>(&detail::MethodTag<Method>::id);
        d._kind = Kind::Method;
        d._invoke = &CallMethod<Method, Class>;
        d.WatchBlock(watch, std::is_base_of_v<Object, std::remove_cv_t<Owner>>);
        return d;
    }
    template <class Owner>
    static Delegate KeyWatching(Owner* owner, DelegateKey key, detail::RefControl* watch) {
        Delegate d;
        d._owner = const_cast<void*>(static_cast<const void*>(owner));
        d._key = key.Value();
        d._kind = Kind::Lambda;
        d.WatchBlock(watch, false);
        return d;
    }

    template <class Owner>
    void Watch(Owner* owner) {
        WatchBlock(detail::WatchBlockOf(owner), std::is_base_of_v<Object, std::remove_cv_t<Owner>>);
    }
    void WatchBlock(detail::RefControl* watch, bool engineOwner) {
        _watch = detail::OwnerWatch(watch);
        _engineOwner = watch && engineOwner;
    }

    template <auto Method, class Class>
    static R CallMethod(const Delegate& d, Args&&... args) {
        auto* self = static_cast<Class*>(d._owner);
        if constexpr (std::is_void_v<R>) {
            (self->*Method)(std::forward<Args>(args)...);
        } else {
            return (self->*Method)(std::forward<Args>(args)...);
        }
    }

    template <auto Function>
    static R CallFunction(const Delegate&, Args&&... args) {
        if constexpr (std::is_void_v<R>) {
            Function(std::forward<Args>(args)...);
        } else {
            return Function(std::forward<Args>(args)...);
        }
    }

    template <class F>
    static F& Callable(const Delegate& d) {
        void* storage = const_cast<unsigned char*>(d._storage);
        if constexpr (kStoredInline<F>) {
            return *std::launder(static_cast<F*>(storage));
        } else {
            return **static_cast<F**>(storage);
        }
    }

    template <class F>
    static R CallStored(const Delegate& d, Args&&... args) {
        if constexpr (std::is_void_v<R>) {
            Callable<F>(d)(std::forward<Args>(args)...);
        } else {
            return Callable<F>(d)(std::forward<Args>(args)...);
        }
    }

    template <class F>
    static constexpr CallableOps kOps = {
        [](void* to, const void* from) {
            const F& source = Callable<F>(*static_cast<const Delegate*>(from));
            auto& target = *static_cast<Delegate*>(to);
            if constexpr (kStoredInline<F>) {
                ::new (static_cast<void*>(target._storage)) F(source);
            } else {
                *reinterpret_cast<F**>(target._storage) = new F(source);
            }
        },
        [](void* to, void* from) noexcept {
            auto& source = *static_cast<Delegate*>(from);
            auto& target = *static_cast<Delegate*>(to);
            if constexpr (kStoredInline<F>) {
                ::new (static_cast<void*>(target._storage)) F(std::move(Callable<F>(source)));
                Callable<F>(source).~F();
            } else {
                std::memcpy(target._storage, source._storage, sizeof(F*));
            }
        },
        [](void* self) noexcept {
            auto& d = *static_cast<Delegate*>(self);
            if constexpr (kStoredInline<F>) {
                Callable<F>(d).~F();
            } else {
                delete &Callable<F>(d);
            }
        },
    };

    template <class F>
    void StoreCallable(F&& callable) {
        using Stored = std::decay_t<F>;
        static_assert(std::is_copy_constructible_v<Stored>, "a delegate's callable must be copyable");
        static_assert(std::is_invocable_v<Stored&, Args...>,
                      "the callable must take the delegate's arguments");
        if constexpr (kStoredInline<Stored>) {
            ::new (static_cast<void*>(_storage)) Stored(std::forward<F>(callable));
        } else {
            *reinterpret_cast<Stored**>(_storage) = new Stored(std::forward<F>(callable));
        }
        _ops = &kOps<Stored>;
        _invoke = &CallStored<Stored>;
    }

    void CopyFrom(const Delegate& other) {
        _owner = other._owner;
        _key = other._key;
        _kind = other._kind;
        _invoke = other._invoke;
        _watch = other._watch;
        _engineOwner = other._engineOwner;
        if (other._ops) other._ops->copy(this, &other);
        _ops = other._ops;
    }
    void MoveFrom(Delegate& other) noexcept {
        _owner = other._owner;
        _key = other._key;
        _kind = other._kind;
        _invoke = other._invoke;
        _watch = std::move(other._watch);
        _engineOwner = other._engineOwner;
        if (other._ops) other._ops->move(this, &other);
        _ops = std::exchange(other._ops, nullptr);
        other._kind = Kind::Empty;
        other._invoke = nullptr;
    }
    void DestroyCallable() noexcept {
        if (_ops) _ops->destroy(this);
        _ops = nullptr;
    }
    void Reset() noexcept {
        DestroyCallable();
        _owner = nullptr;
        _key = 0;
        _kind = Kind::Empty;
        _invoke = nullptr;
        _watch = detail::OwnerWatch();
        _engineOwner = false;
    }

    void* _owner = nullptr;
    uint64_t _key = 0;
    Invoker _invoke = nullptr;
    const CallableOps* _ops = nullptr;
    detail::OwnerWatch _watch;
    Kind _kind = Kind::Empty;
    bool _engineOwner = false;
    alignas(void*) unsigned char _storage[kInlineSize] = {};
};

}  // namespace platform
