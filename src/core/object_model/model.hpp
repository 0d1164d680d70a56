#pragma once
// The unit/component object model. A Model is a scene component holding an
// authored list of components; it sorts them by ascending Priority when it
// is created (Awake; an unstable sort, so equal priorities end in no defined
// order), initialises them in that order when its owner calls
// InitializeComponents, and answers typed lookups with a cache per requested
// type (a miss is not cached, so a later call searches again).
//
// Tests can make the disorder of equal priorities visible: while
// EqualPriorityShuffle is enabled, every sort first shuffles the list with
// its seeded generator and then sorts stably, so equal priorities come in a
// shuffled order that changes with the seed.
#include <algorithm>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/util/random.hpp"
#include "platform/util/static_reset.hpp"

namespace ObjectModel {

// The test hook that shuffles equal priorities (see above). Off by default
// and after every static reset.
class EqualPriorityShuffle {
public:
    static void Enable(std::uint32_t seed) {
        State().enabled = true;
        State().generator.Seed(seed);
    }
    static void Disable() { State().enabled = false; }
    // The generator while enabled, else null.
    static Engine::RandomGenerator* Generator() { return State().enabled ? &State().generator : nullptr; }

private:
    struct Data {
        bool enabled = false;
        Engine::RandomGenerator generator;
    };
    static Data& State() {
        static Data data;
        static const bool registered = Engine::StaticReset::Register([] { data = Data(); });
        (void)registered;
        return data;
    }
};

class IModel {
public:
    virtual ~IModel() = default;
};

template <class TModel>
class IComponent {
public:
    virtual ~IComponent() = default;
    virtual TModel* AttachedObject() const = 0;
    virtual int Priority() const = 0;
};

class BaseComponent : public Engine::Behaviour {
public:
    virtual int Priority() const = 0;
    virtual void Initialize(IModel* model) = 0;
    virtual bool IsSuitComponentFor(IModel* model) const = 0;
};

template <class T>
class Component : public BaseComponent, public IComponent<T> {
public:
    int Priority() const override { return 50; }
    void Initialize(IModel* model) override { Initialize(dynamic_cast<T*>(model)); }
    bool IsSuitComponentFor(IModel* model) const override { return dynamic_cast<T*>(model) != nullptr; }
    T* AttachedObject() const override { return attachedObject.Get(); }
    virtual void Initialize(T* attachedModel) { attachedObject = Engine::Ref<T>(attachedModel); }
    virtual void Dispose() {}

protected:
    Engine::Ref<T> attachedObject;
};

template <class TModelType, class TComponentType>
class Model : public Engine::Behaviour, public IModel {
public:
    // Components live on scene objects: the list keeps handles to them.
    using ComponentHandle = std::conditional_t<std::is_base_of_v<Engine::Object, TComponentType>,
                                               Engine::Ref<TComponentType>, TComponentType*>;

    std::vector<Engine::Ref<BaseComponent>> unitComponents;

    // The creation hook; a derived model with a creation step of its own
    // calls this one first.
    void Awake() override {
        SortComponents();
        // Room for the look-ups of a unit's life (its components and some
        // of their interfaces): a first look-up mid-fight allocates nothing.
        cachedUnitComponents.reserve(unitComponents.size() * 2 + 8);
    }

    // The validation hook: drops empty and unsuitable entries, last first.
    virtual void OnValidate() {
        for (std::size_t i = unitComponents.size(); i-- > 0;) {
            BaseComponent* c = unitComponents[i].Get();
            if (c == nullptr || !c->IsSuitComponentFor(this)) unitComponents.erase(unitComponents.begin() + i);
        }
    }

    void InitializeComponents() {
        for (std::size_t i = 0; i < unitComponents.size(); ++i)
            if (BaseComponent* c = unitComponents[i].Get()) c->Initialize(static_cast<IModel*>(this));
    }

    // The components as TComponentType (an entry that is not one is empty),
    // built on the first call and returned unchanged afterwards.
    const std::vector<ComponentHandle>& UnitComponents() {
        if (!castedUnitComponents) {
            castedUnitComponents.emplace();
            for (const auto& c : unitComponents)
                castedUnitComponents->push_back(ComponentHandle(dynamic_cast<TComponentType*>(c.Get())));
        }
        return *castedUnitComponents;
    }
    const std::vector<ComponentHandle>& AllComponents() { return UnitComponents(); }

    // The first component (sorted order) that is a T and still exists;
    // cached per T.
    template <class T>
    T* GetUnitComponent() {
        const std::type_index type = typeid(T);
        for (const Cached& cached : cachedUnitComponents)
            if (cached.type == type) return cached.component ? static_cast<T*>(cached.typed) : nullptr;
        for (const auto& entry : unitComponents) {
            BaseComponent* c = entry.Get();
            if (c == nullptr) continue;
            if (T* t = dynamic_cast<T*>(c)) {
                cachedUnitComponents.push_back(Cached{type, entry, static_cast<void*>(t)});
                return t;
            }
        }
        return nullptr;
    }

    // The first component whose exact class is `type`, as TComponentType;
    // no cache is read or written.
    TComponentType* GetUnitComponentNonCached(std::type_index type) const {
        for (const auto& entry : unitComponents) {
            BaseComponent* c = entry.Get();
            if (c != nullptr && std::type_index(typeid(*c)) == type) return dynamic_cast<TComponentType*>(c);
        }
        return nullptr;
    }

protected:
    void SortComponents() {
        auto byPriority = [](const Engine::Ref<BaseComponent>& a, const Engine::Ref<BaseComponent>& b) {
            int pa = a ? a->Priority() : 0;
            int pb = b ? b->Priority() : 0;
            return pa < pb;
        };
        if (Engine::RandomGenerator* generator = EqualPriorityShuffle::Generator()) {
            for (std::size_t i = unitComponents.size(); i > 1; --i)
                std::swap(unitComponents[i - 1],
                          unitComponents[static_cast<std::size_t>(generator->Range(0, static_cast<int>(i)))]);
            std::stable_sort(unitComponents.begin(), unitComponents.end(), byPriority);
            return;
        }
        std::sort(unitComponents.begin(), unitComponents.end(), byPriority);
    }

private:
    struct Cached {
        std::type_index type;
        Engine::Ref<BaseComponent> component;
        void* typed;
    };
    std::optional<std::vector<ComponentHandle>> castedUnitComponents;
    // Few entries, found by a walk: no node per type.
    std::vector<Cached> cachedUnitComponents;

    BOOST_DESCRIBE_CLASS(Model, (), (unitComponents), (), ())
};

}  // namespace ObjectModel
