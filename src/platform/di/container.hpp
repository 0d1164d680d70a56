#pragma once
// DiContainer: the dependency-injection container that managers and
// controllers are filled from.
//
// Bindings. Every binding is single: at most one object per binding.
//   container.Bind<IFoo, Foo>().To<Foo>(args...)   a new Foo made with these
//                                                  constructor arguments, in order
//   container.Bind<Foo>()                          the same with no arguments,
//                                                  when Foo can be made so
//   container.Bind<Foo>().FromInstance(&foo)       an object the container
//                                                  neither made nor owns
//   container.Bind<Foo>().FromMethod(make)        the Foo that make(container)
//                                                  returns, for constructor
//                                                  arguments the container holds
//   container.Bind<Foo>().FromComponentInNewPrefab(templateFoo)
//                                                  the Foo of a new copy of a
//                                                  template; .KeptAcrossLoads()
//                                                  keeps the copy across scene loads
//   container.BindInterfacesAndSelfTo<Foo>()...    under Foo and the interfaces
//                                                  Foo lists in its member type
//                                                  `using DiInterfaces =
//                                                  Engine::DI::Interfaces<IFoo, IBar>;`
// (BindInterfacesAndSelfTo takes WithArguments(args...) for To<Foo>(args...).)
// A binding is made on first request (lazy) unless NonLazy() asks for it to
// be made when the container starts. BindInstance and BindOwned are the
// short forms of an instance binding under T alone; a short form replaces
// the one it made earlier for the same T in this container (a binding made
// with Bind stays: a class bound several times makes a list).
//
// Lookups. TryResolve<T> gives the first binding of T in this container,
// else in its parent, and so on up (null when none); Resolve<T> throws
// std::logic_error instead of giving null. ResolveAll<T> gives every
// binding of T here, then the parent's, in binding order: a class bound
// several times is injected as a list. A template copy that was destroyed
// resolves to null.
//
// Making an object: the source makes it, then, when it is an IInjectable,
// its Inject runs with the container that holds the binding (this is how
// objects take further dependencies, including lists). A binding asked for
// while its source is making it (from a template copy's Awake) and a
// binding with no source are errors (std::logic_error).
//
// Life. Start makes the eager bindings in binding order, then calls
// Initialize on every object the container made so far, in the order they
// were made, then starts its sub-containers; an object made later (lazily)
// is initialised when it is made. Dispose (also run by the destructor)
// disposes the sub-containers, calls Dispose on every object the container
// made, in the reverse order, then releases them in the reverse order (the
// objects it owns are deleted and the template copies it made destroyed)
// and forgets every binding. Objects given with FromInstance, BindInstance
// or BindOwned get neither hook. A hook that throws is logged and the others
// still run.
//
// Sub-containers (CreateSubContainer) belong to their parent, look up
// through it, and may bind again what the parent binds: their own binding
// is found first. Lifetime() expires when the container is disposed, for
// holders of a container they do not own.
//
// An object that takes dependencies implements IInjectable and reads what
// it needs from the container in Inject; DiContainer::Inject fills an
// existing object that way.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/di/container_hooks.hpp"
#include "platform/object/object.hpp"

namespace Engine {
class Component;
}

namespace Engine::DI {

class DiContainer;

class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(const DiContainer& container) = 0;
};

// The interfaces a class is bound under besides itself
// (BindInterfacesAndSelfTo).
template <class... I>
struct Interfaces {};

namespace detail {

template <class T, class = void>
struct ListedInterfaces {
    using type = Interfaces<>;
};
template <class T>
struct ListedInterfaces<T, std::void_t<typename T::DiInterfaces>> {
    using type = typename T::DiInterfaces;
};

template <class Contract, class Concrete>
void* CastTo(void* concrete) {
    return static_cast<Contract*>(static_cast<Concrete*>(concrete));
}

// What a binding's source made or was given.
struct Made {
    std::shared_ptr<void> holder;  // keeps an owned object alive; empty for given objects
    void* object = nullptr;        // the concrete object
    IInjectable* injectable = nullptr;
    IInitializable* initializable = nullptr;
    IDisposable* disposable = nullptr;
    Ref<Object> copy;  // a template copy's part: the object is gone once it is destroyed
    bool isCopy = false;
    bool madeByContainer = false;
};

template <class C>
Made MadeOf(C* object, std::shared_ptr<void> holder, bool madeByContainer) {
    Made made;
    made.holder = std::move(holder);
    made.object = static_cast<void*>(object);
    made.madeByContainer = madeByContainer;
    if constexpr (std::is_polymorphic_v<C>) {
        if (madeByContainer) {
            made.injectable = dynamic_cast<IInjectable*>(object);
            made.initializable = dynamic_cast<IInitializable*>(object);
            made.disposable = dynamic_cast<IDisposable*>(object);
        }
    }
    return made;
}

// A new copy of the template component's object, in the active scene (kept
// across scene loads when asked); the copy's part that matches the
// template component, or null.
Component* NewCopyOf(const Component& templateComponent, bool keptAcrossLoads);
void DestroyCopy(Object& copy);
std::string TypeName(const std::type_info& type);

}  // namespace detail

class DiContainer {
    struct Binding {
        struct ContractCast {
            std::type_index contract;
            void* (*cast)(void*);
        };
        std::string name;  // the concrete class, for errors
        std::vector<ContractCast> contracts;
        std::function<detail::Made(const DiContainer&)> source;
        bool lazy = true;
        bool keptAcrossLoads = false;
        bool shortForm = false;  // made by BindInstance or BindOwned
        bool creating = false;
        bool created = false;
        detail::Made made;
    };

    // The modifiers every binding statement has.
    template <class Statement>
    class Modifiers {
    public:
        Statement& AsSingle() { return Self(); }
        Statement& NonLazy() {
            binding_->lazy = false;
            return Self();
        }
        Statement& Lazy() {
            binding_->lazy = true;
            return Self();
        }
        // A template copy stays when its scene is unloaded.
        Statement& KeptAcrossLoads() {
            binding_->keptAcrossLoads = true;
            return Self();
        }

    protected:
        explicit Modifiers(Binding& binding) : binding_(&binding) {}
        Statement& Self() { return static_cast<Statement&>(*this); }

        template <class C, class... Args>
        void SetNew(Args&&... args) {
            static_assert(!std::is_abstract_v<C>, "a bound class must be concrete to be made");
            binding_->name = detail::TypeName(typeid(C));
            binding_->source = [arguments = std::make_tuple(std::forward<Args>(args)...)](const DiContainer&) {
                std::shared_ptr<C> object =
                    std::apply([](const auto&... a) { return std::make_shared<C>(a...); }, arguments);
                C* raw = object.get();
                return detail::MadeOf(raw, std::move(object), true);
            };
        }
        template <class C>
        void SetMethod(std::function<std::shared_ptr<C>(const DiContainer&)> method) {
            binding_->name = detail::TypeName(typeid(C));
            binding_->source = [method = std::move(method)](const DiContainer& container) {
                std::shared_ptr<C> object = method ? method(container) : nullptr;
                C* raw = object.get();
                return detail::MadeOf(raw, std::move(object), true);
            };
        }
        template <class C>
        void SetInstance(C* instance) {
            binding_->name = detail::TypeName(typeid(C));
            binding_->source = [instance](const DiContainer&) { return detail::MadeOf(instance, nullptr, false); };
        }
        template <class C>
        void SetInstance(std::shared_ptr<C> instance) {
            binding_->name = detail::TypeName(typeid(C));
            binding_->source = [instance](const DiContainer&) {
                return detail::MadeOf(instance.get(), instance, false);
            };
        }
        template <class C>
        void SetCopy(const C* templateComponent) {
            static_assert(std::is_base_of_v<Component, C>, "only a component of a template can be copied");
            binding_->name = detail::TypeName(typeid(C));
            Ref<const Object> source(templateComponent);
            Binding* binding = binding_;
            binding_->source = [source, binding](const DiContainer&) {
                detail::Made made;
                const C* original = dynamic_cast<const C*>(source.Get());
                if (original == nullptr) return made;
                C* copy = dynamic_cast<C*>(detail::NewCopyOf(*original, binding->keptAcrossLoads));
                if (copy == nullptr) return made;
                made = detail::MadeOf(copy, nullptr, true);
                made.copy = Ref<Object>(static_cast<Object*>(copy));
                made.isCopy = true;
                return made;
            };
        }

        Binding* binding_;
    };

public:
    // A binding under the contracts; its source comes next (To, FromInstance,
    // FromComponentInNewPrefab). A single contract that can be made with no
    // arguments is made so when no source follows.
    template <class... Contracts>
    class BindStatement : public Modifiers<BindStatement<Contracts...>> {
        using Base = Modifiers<BindStatement<Contracts...>>;

    public:
        explicit BindStatement(Binding& binding) : Base(binding) {
            using First = std::tuple_element_t<0, std::tuple<Contracts...>>;
            if constexpr (sizeof...(Contracts) == 1 && std::is_default_constructible_v<First> &&
                          !std::is_abstract_v<First>) {
                To<First>();
            } else {
                // Found by lookups, which fail until a source is given.
                this->binding_->name = detail::TypeName(typeid(First));
                this->binding_->contracts = {{typeid(Contracts), &detail::CastTo<Contracts, Contracts>}...};
            }
        }
        template <class C, class... Args>
        BindStatement& To(Args&&... args) {
            SetContracts<C>();
            this->template SetNew<C>(std::forward<Args>(args)...);
            return *this;
        }
        template <class C>
        BindStatement& FromMethod(std::function<std::shared_ptr<C>(const DiContainer&)> method) {
            SetContracts<C>();
            this->SetMethod(std::move(method));
            return *this;
        }
        template <class C>
        BindStatement& FromInstance(C* instance) {
            SetContracts<C>();
            this->SetInstance(instance);
            return *this;
        }
        template <class C>
        BindStatement& FromInstance(std::shared_ptr<C> instance) {
            SetContracts<C>();
            this->SetInstance(std::move(instance));
            return *this;
        }
        template <class C>
        BindStatement& FromComponentInNewPrefab(const C* templateComponent) {
            SetContracts<C>();
            this->SetCopy(templateComponent);
            return *this;
        }

    private:
        template <class C>
        void SetContracts() {
            static_assert((std::is_base_of_v<Contracts, C> && ...), "the bound class must derive from each contract");
            this->binding_->contracts = {{typeid(Contracts), &detail::CastTo<Contracts, C>}...};
        }
    };

    // A binding of T under T and the interfaces T lists.
    template <class T>
    class SelfBindStatement : public Modifiers<SelfBindStatement<T>> {
        using Base = Modifiers<SelfBindStatement<T>>;

    public:
        explicit SelfBindStatement(Binding& binding) : Base(binding) {
            SetContracts(typename detail::ListedInterfaces<T>::type{});
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                this->template SetNew<T>();
            else
                this->binding_->name = detail::TypeName(typeid(T));
        }
        template <class... Args>
        SelfBindStatement& WithArguments(Args&&... args) {
            this->template SetNew<T>(std::forward<Args>(args)...);
            return *this;
        }
        SelfBindStatement& FromMethod(std::function<std::shared_ptr<T>(const DiContainer&)> method) {
            this->SetMethod(std::move(method));
            return *this;
        }
        SelfBindStatement& FromInstance(T* instance) {
            this->SetInstance(instance);
            return *this;
        }
        SelfBindStatement& FromInstance(std::shared_ptr<T> instance) {
            this->SetInstance(std::move(instance));
            return *this;
        }
        SelfBindStatement& FromComponentInNewPrefab(const T* templateComponent) {
            this->SetCopy(templateComponent);
            return *this;
        }

    private:
        template <class... I>
        void SetContracts(Interfaces<I...>) {
            static_assert((std::is_base_of_v<I, T> && ...), "a listed interface must be a base of the class");
            this->binding_->contracts = {{typeid(T), &detail::CastTo<T, T>}, {typeid(I), &detail::CastTo<I, T>}...};
        }
    };

    explicit DiContainer(const DiContainer* parent = nullptr);
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;
    ~DiContainer();

    template <class... Contracts>
    BindStatement<Contracts...> Bind() {
        static_assert(sizeof...(Contracts) > 0, "a binding needs a contract");
        return BindStatement<Contracts...>(AddBinding());
    }
    template <class T>
    SelfBindStatement<T> BindInterfacesAndSelfTo() {
        return SelfBindStatement<T>(AddBinding());
    }
    // Binds an instance the container does not own.
    template <class T>
    void BindInstance(T* instance) {
        ForgetShortForm(typeid(T));
        Bind<T>().FromInstance(instance);
        bindings_.back()->shortForm = true;
    }
    // Binds an instance the container owns.
    template <class T>
    void BindOwned(std::shared_ptr<T> instance) {
        ForgetShortForm(typeid(T));
        Bind<T>().FromInstance(std::move(instance));
        bindings_.back()->shortForm = true;
    }

    // The bound object of T here or in a parent container, or null.
    template <class T>
    T* TryResolve() const {
        for (const DiContainer* c = this; c != nullptr; c = c->parent_)
            if (void* found = c->FindFirst(typeid(T))) return static_cast<T*>(found);
        return nullptr;
    }
    template <class T>
    T& Resolve() const {
        if (T* found = TryResolve<T>()) return *found;
        throw std::logic_error("DiContainer: nothing is bound as " + detail::TypeName(typeid(T)));
    }
    template <class T>
    std::vector<T*> ResolveAll() const {
        std::vector<T*> all;
        for (const DiContainer* c = this; c != nullptr; c = c->parent_)
            for (void* found : c->FindAll(typeid(T))) all.push_back(static_cast<T*>(found));
        return all;
    }

    void Inject(IInjectable& object) const { object.Inject(*this); }
    const DiContainer* Parent() const { return parent_; }

    DiContainer& CreateSubContainer();
    void Start();
    void Dispose();
    bool IsStarted() const { return started_; }
    bool IsDisposed() const { return disposed_; }
    std::weak_ptr<const void> Lifetime() const { return alive_; }

private:
    Binding& AddBinding();
    // Drops the short-form binding of the contract, if any (the container
    // made nothing for it).
    void ForgetShortForm(std::type_index contract);
    void* FindFirst(std::type_index contract) const;
    std::vector<void*> FindAll(std::type_index contract) const;
    // The binding's object, made first when needed; null when it has none.
    void* ObjectOf(Binding& binding, std::type_index contract) const;
    void Make(Binding& binding) const;
    static bool IsGone(const Binding& binding);

    const DiContainer* parent_;
    std::vector<std::unique_ptr<Binding>> bindings_;  // in binding order
    mutable std::vector<Binding*> madeOrder_;         // what the container made, in order
    std::vector<std::unique_ptr<DiContainer>> subContainers_;
    bool started_ = false;
    bool disposed_ = false;
    std::shared_ptr<const void> alive_;
};

}  // namespace Engine::DI
