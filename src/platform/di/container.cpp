/*
 * Stores bindings and turns them into objects on request or at Start. Lookups go through ObjectOf
 * to Make, which runs a binding's source once, records what the container made in madeOrder_ and
 * injects it. Start and Dispose walk that record, forwards to initialise and backwards to tear
 * down. Bindings are held by pointer, so the addresses kept in madeOrder_ stay valid as bindings_
 * grows.
 */
#include "platform/di/container.hpp"

#include <boost/core/demangle.hpp>

#include "platform/log/log.hpp"
#include "platform/object/object_api.hpp"
#include "platform/scene/scene.hpp"

namespace Engine::DI {

namespace detail {

Component* NewCopyOf(const Component& templateComponent, bool keptAcrossLoads) {
    Component* copy = Instantiate(&templateComponent);
    if (copy != nullptr && keptAcrossLoads) SceneManager::DontDestroyOnLoad(copy);
    return copy;
}

void DestroyCopy(Object& copy) {
    // The copy is tracked by one component, but its whole game object has to go.
    if (auto* component = dynamic_cast<Component*>(&copy)) DestroyImmediate(component->gameObject());
}

std::string TypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

}  // namespace detail

// The parent is not owned and must outlive this container's lookups. The int behind alive_ is a
// mere token for Lifetime() to watch.
DiContainer::DiContainer(const DiContainer* parent) : parent_(parent), alive_(std::make_shared<int>(0)) {}

DiContainer::~DiContainer() { Dispose(); }

DiContainer::Binding& DiContainer::AddBinding() {
    if (disposed_) throw std::logic_error("DiContainer: a disposed container takes no bindings");
    bindings_.push_back(std::make_unique<Binding>());
    return *bindings_.back();
}

void DiContainer::ForgetShortForm(std::type_index contract) {
    std::erase_if(bindings_, [contract](const std::unique_ptr<Binding>& binding) {
        // Short forms hold given instances, which Make does not enter in madeOrder_, so erasing
        // one leaves no dangling pointer there.
        return binding->shortForm && binding->contracts.size() == 1 && binding->contracts[0].contract == contract;
    });
}

bool DiContainer::IsGone(const Binding& binding) { return binding.made.isCopy && !binding.made.copy; }

void DiContainer::Make(Binding& binding) const {
    // A container being torn down makes nothing more.
    if (binding.created || disposed_) return;
    if (binding.creating)
        throw std::logic_error("DiContainer: " + binding.name + " is asked for while it is being made");
    if (!binding.source) throw std::logic_error("DiContainer: " + binding.name + " is bound to nothing");
    binding.creating = true;
    try {
        binding.made = binding.source(*this);
    } catch (...) {
        // Cleared on failure so that a later request can try the source again.
        binding.creating = false;
        throw;
    }
    binding.creating = false;
    // Set before Inject, so objects that ask for each other in Inject find the finished object and
    // do not make it twice. A source that returned null is not run again either.
    binding.created = true;
    if (!binding.made.madeByContainer || binding.made.object == nullptr) return;
    madeOrder_.push_back(&binding);
    if (binding.made.injectable != nullptr) binding.made.injectable->Inject(*this);
    // Before Start has set started_, this is skipped and Start's own loop initialises the object.
    if (started_ && binding.made.initializable != nullptr && !IsGone(binding))
        Log::Guarded("DiContainer Initialize", [&] { binding.made.initializable->Initialize(); });
}

void* DiContainer::ObjectOf(Binding& binding, std::type_index contract) const {
    Make(binding);
    if (binding.made.object == nullptr || IsGone(binding)) return nullptr;
    // The cast adjusts the address for the contract's base class, so the result may only be cast
    // back to that same contract.
    for (const Binding::ContractCast& c : binding.contracts)
        if (c.contract == contract) return c.cast(binding.made.object);
    return nullptr;
}

void* DiContainer::FindFirst(std::type_index contract) const {
    for (const std::unique_ptr<Binding>& binding : bindings_)
        for (const Binding::ContractCast& c : binding->contracts)
            if (c.contract == contract) return ObjectOf(*binding, contract);
    return nullptr;
}

std::vector<void*> DiContainer::FindAll(std::type_index contract) const {
    std::vector<void*> all;
    for (const std::unique_ptr<Binding>& binding : bindings_)
        for (const Binding::ContractCast& c : binding->contracts)
            if (c.contract == contract) {
                if (void* found = ObjectOf(*binding, contract)) all.push_back(found);
                // One entry per binding, even if its contract list names the type twice.
                break;
            }
    return all;
}

DiContainer& DiContainer::CreateSubContainer() {
    if (disposed_) throw std::logic_error("DiContainer: a disposed container makes no sub-container");
    subContainers_.push_back(std::make_unique<DiContainer>(this));
    DiContainer& sub = *subContainers_.back();
    // A sub-container made after Start, or by an Initialize during it, is started at once; Start's
    // final loop then finds it started and returns early.
    if (started_) sub.Start();
    return sub;
}

void DiContainer::Start() {
    if (started_ || disposed_) return;
    // Eager bindings first, in binding order (each may make lazy ones it needs).
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (!bindings_[i]->lazy) Make(*bindings_[i]);
    started_ = true;
    // A binding made by an Initialize is initialised as it is made.
    const std::vector<Binding*> made = madeOrder_;
    for (Binding* binding : made)
        if (binding->made.initializable != nullptr && !IsGone(*binding))
            Log::Guarded("DiContainer Initialize", [&] { binding->made.initializable->Initialize(); });
    for (std::size_t i = 0; i < subContainers_.size(); ++i) subContainers_[i]->Start();
}

void DiContainer::Dispose() {
    if (disposed_) return;
    // Set first, so that hooks running below cannot add bindings or make new objects, and a
    // repeated Dispose returns at once.
    disposed_ = true;
    alive_.reset();
    // Sub-containers look up through this one, so they go while its objects still exist.
    for (auto it = subContainers_.rbegin(); it != subContainers_.rend(); ++it) (*it)->Dispose();
    for (auto it = madeOrder_.rbegin(); it != madeOrder_.rend(); ++it) {
        Binding& binding = **it;
        if (binding.made.disposable != nullptr && !IsGone(binding))
            Log::Guarded("DiContainer Dispose", [&] { binding.made.disposable->Dispose(); });
    }
    // A separate pass: every Dispose hook has run before the first object is released, so hooks
    // can still use objects made earlier or later.
    for (auto it = madeOrder_.rbegin(); it != madeOrder_.rend(); ++it) {
        Binding& binding = **it;
        if (binding.made.isCopy) {
            if (Object* copy = binding.made.copy.Get()) detail::DestroyCopy(*copy);
        }
        // Drops the container's hold on the object, which is deleted here unless someone else
        // shares it.
        binding.made = detail::Made{};
    }
    madeOrder_.clear();
    // Releases the instances given through shared pointers, which madeOrder_ does not list.
    bindings_.clear();
    subContainers_.clear();
}

}  // namespace Engine::DI
