#include "platform/ui/layout_rebuilder.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/object/game_object.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/detail/rect_layout_cache.hpp"
#include "platform/ui/horizontal_or_vertical_layout_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine::UI {

using Engine::detail::LayoutWatchKind;
using Engine::detail::RectLayoutCache;

// The rebuilder's access to what a rect keeps for it.
struct LayoutAccess {
    static RectLayoutCache& Cache(RectTransform& rect) {
        if (rect.layoutCache_ == nullptr) rect.layoutCache_ = std::make_unique<RectLayoutCache>();
        return *rect.layoutCache_;
    }
    static void DropParts(RectTransform& rect) {
        if (rect.layoutCache_ != nullptr) rect.layoutCache_->partsKnown = false;
    }
    static void DropChildren(RectTransform& rect) {
        if (rect.layoutCache_ != nullptr) rect.layoutCache_->childrenKnown = false;
    }
    static std::uint8_t& Marks(RectTransform& rect) { return rect.layoutMarks_; }
};

namespace {

enum : std::uint8_t { kMarked = 1, kMarkedBelow = 2 };

// The plain-field settings of a watched component, as bytes.
using Snapshot = std::array<unsigned char, 32>;

// A component whose settings a root read at its last look.
struct Watch {
    std::shared_ptr<Engine::detail::ObjectLife> life;  // the component's
    const Component* component = nullptr;
    LayoutWatchKind kind = LayoutWatchKind::None;
    Snapshot settings{};
};

struct Root {
    RectTransform* rect = nullptr;
    int id = 0;                      // the rect's instance id
    bool dirty = true;               // to be looked at in the next rebuild
    bool hasInput = false;           // `input` holds what its layout read at its last look
    bool unwatched = false;          // it reads settings no watch knows: looked at in every rebuild
    std::uint64_t input = 0;         // a hash, see InputHash
    std::uint64_t destructions = 0;  // Object::DestructionCount() when the watches were last found alive
    std::vector<Watch> watches;
};

struct RebuilderState {
    std::vector<Behaviour*> controllers;  // in the order they were enabled
    // The layout roots, shallower first, while no controller came or went
    // and no rect moved to another parent (`rootsKnown`).
    std::vector<Root> roots;
    std::vector<std::pair<const Transform*, std::size_t>> rootIndex;  // by rect, sorted
    bool rootsKnown = false;
    std::vector<RectTransform*> marked;  // rects with marks (their kMarked bits)
    LayoutRebuilder::Counts counts;
    std::vector<Root> scratchRoots;     // scratch, kept for its capacity
    std::vector<RectTransform*> found;  // scratch
};

RebuilderState& State() {
    // Never destroyed: rect transforms that outlive the program's statics
    // still forget their marks here.
    static RebuilderState& state = *new RebuilderState;
    static const bool registered = StaticReset::Register([] {
        for (RectTransform* rect : state.marked) LayoutAccess::Marks(*rect) = 0;
        state = RebuilderState{};
    });
    (void)registered;
    return state;
}

bool IsOn(const RectLayoutCache::Part& part) {
    return part.behaviour == nullptr || part.behaviour->isActiveAndEnabled();
}

LayoutWatchKind WatchKindOf(const Component& c) {
    // By the exact class: a subclass may read settings of its own.
    const std::type_info& type = typeid(c);
    if (type == typeid(Text)) return LayoutWatchKind::Text;
    if (type == typeid(Image)) return LayoutWatchKind::Image;
    if (type == typeid(ContentSizeFitter)) return LayoutWatchKind::Fitter;
    if (type == typeid(HorizontalLayoutGroup) || type == typeid(VerticalLayoutGroup))
        return LayoutWatchKind::LinearGroup;
    return LayoutWatchKind::Other;
}

const std::vector<RectLayoutCache::Part>& PartsOf(RectTransform& rect) {
    RectLayoutCache& cache = LayoutAccess::Cache(rect);
    if (cache.partsKnown) return cache.parts;
    cache.parts.clear();
    for (const auto& c : rect.gameObject()->Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(c.get());
        auto* controller = dynamic_cast<ILayoutController*>(c.get());
        const bool isGroup = dynamic_cast<const ILayoutGroup*>(c.get()) != nullptr;
        if (element == nullptr && controller == nullptr && !isGroup) continue;
        RectLayoutCache::Part part;
        part.component = c.get();
        part.behaviour = dynamic_cast<const Behaviour*>(c.get());
        part.element = element;
        part.controller = controller;
        part.fitter = dynamic_cast<const ContentSizeFitter*>(c.get());
        part.group = dynamic_cast<const LayoutGroup*>(c.get());
        part.linear = dynamic_cast<const HorizontalOrVerticalLayoutGroup*>(c.get());
        part.selfController = dynamic_cast<const ILayoutSelfController*>(c.get()) != nullptr;
        part.isGroup = isGroup;
        part.kind = WatchKindOf(*c);
        cache.parts.push_back(part);
    }
    cache.partsKnown = true;
    return cache.parts;
}

const std::vector<RectTransform*>& ChildrenOf(RectTransform& rect) {
    RectLayoutCache& cache = LayoutAccess::Cache(rect);
    if (cache.childrenKnown) return cache.children;
    cache.children.clear();
    for (const auto& child : rect.gameObject()->Children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child->transform())) cache.children.push_back(childRect);
    cache.childrenKnown = true;
    return cache.children;
}

bool HasEnabledLayoutGroup(RectTransform& rect) {
    for (const auto& part : PartsOf(rect))
        if (part.isGroup && IsOn(part)) return true;
    return false;
}

// A hash of what a layout reads, taken during the calculation passes.
class InputHash {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 1099511628211ull;
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

void AddSettings(InputHash& hash, const RectLayoutCache::Part& part) {
    if (const ContentSizeFitter* fitter = part.fitter) {
        hash.Add(fitter->horizontalFit);
        hash.Add(fitter->verticalFit);
    }
    if (const LayoutGroup* group = part.group) {
        hash.Add(group->padding.left);
        hash.Add(group->padding.right);
        hash.Add(group->padding.top);
        hash.Add(group->padding.bottom);
        hash.Add(group->childAlignment);
        for (const RectTransform* child : group->rectChildren()) {
            hash.Add(child);
            hash.Add(child->sizeDelta());
            hash.Add(child->pivot());
            hash.Add(child->localScale());
        }
    }
    if (const HorizontalOrVerticalLayoutGroup* linear = part.linear) {
        hash.Add(linear->spacing);
        bool flags[] = {linear->childForceExpandWidth, linear->childForceExpandHeight, linear->childControlWidth,
                        linear->childControlHeight,    linear->childScaleWidth,        linear->childScaleHeight,
                        linear->reverseArrangement};
        hash.Add(flags);
    }
}

// The plain-field settings of a watched component that its layout reads
// (the rest comes through marks).
class SnapshotWriter {
public:
    explicit SnapshotWriter(Snapshot& out) : out_(out) { out_.fill(0); }
    template <class T>
    void Add(const T& value) {
        std::memcpy(out_.data() + used_, &value, sizeof(T));
        used_ += sizeof(T);
    }

private:
    Snapshot& out_;
    std::size_t used_ = 0;
};

void TakeSettings(LayoutWatchKind kind, const Component& component, Snapshot& out) {
    SnapshotWriter w(out);
    switch (kind) {
        case LayoutWatchKind::Text: {
            const auto& text = static_cast<const Text&>(component);
            w.Add(text.layoutVersion());
            w.Add(text.fontSizeMin);
            w.Add(text.fontSizeMax);
            w.Add(text.enableAutoSizing);
            w.Add(text.richText);
            w.Add(text.enableWordWrapping);
            break;
        }
        case LayoutWatchKind::Image: {
            const Sprite* sprite = static_cast<const Image&>(component).sprite.Get();
            w.Add(sprite);
            if (sprite != nullptr) {
                w.Add(sprite->width);
                w.Add(sprite->height);
                w.Add(sprite->pixelsPerUnit);
            }
            break;
        }
        case LayoutWatchKind::Fitter: {
            const auto& fitter = static_cast<const ContentSizeFitter&>(component);
            w.Add(fitter.horizontalFit);
            w.Add(fitter.verticalFit);
            break;
        }
        case LayoutWatchKind::LinearGroup: {
            const auto& group = static_cast<const HorizontalOrVerticalLayoutGroup&>(component);
            w.Add(group.padding.left);
            w.Add(group.padding.right);
            w.Add(group.padding.top);
            w.Add(group.padding.bottom);
            w.Add(group.childAlignment);
            w.Add(group.spacing);
            const bool flags[] = {group.childForceExpandWidth, group.childForceExpandHeight, group.childControlWidth,
                                  group.childControlHeight,    group.childScaleWidth,        group.childScaleHeight,
                                  group.reverseArrangement};
            w.Add(flags);
            break;
        }
        case LayoutWatchKind::None:
        case LayoutWatchKind::Other:
            break;
    }
}

// What a look at a root collects besides its hash.
struct Look {
    InputHash hash;
    Root* root = nullptr;  // its watches are filled
};

void AddWatch(Root& root, const RectLayoutCache::Part& part) {
    if (part.kind == LayoutWatchKind::Other) {
        root.unwatched = true;
        return;
    }
    Watch w;
    w.life = part.component->Life();
    w.component = part.component;
    w.kind = part.kind;
    TakeSettings(part.kind, *part.component, w.settings);
    root.watches.push_back(std::move(w));
}

void PerformLayoutCalculation(RectTransform& rect, int axis, Look* look) {
    bool hasElements = false;
    bool hasGroup = false;
    for (const auto& part : PartsOf(rect)) {
        if (part.element != nullptr && IsOn(part)) hasElements = true;
        if (part.isGroup) hasGroup = true;
    }
    if (!hasElements && !hasGroup) return;
    // By index: the lists are the rect's own and stay while the passes run
    // (no element or controller changes components or children).
    const auto& children = ChildrenOf(rect);
    for (std::size_t i = 0; i < children.size(); ++i) PerformLayoutCalculation(*children[i], axis, look);
    const auto& parts = PartsOf(rect);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& part = parts[i];
        ILayoutElement* element = part.element;
        if (element == nullptr || !IsOn(part)) continue;
        if (axis == 0)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
        if (look == nullptr) continue;
        look->hash.Add(axis == 0 ? element->minWidth() : element->minHeight());
        look->hash.Add(axis == 0 ? element->preferredWidth() : element->preferredHeight());
        look->hash.Add(axis == 0 ? element->flexibleWidth() : element->flexibleHeight());
    }
    if (look == nullptr) return;
    look->hash.Add(&rect);
    look->hash.Add(rect.rect().size());
    for (const auto& part : parts)
        if (part.controller != nullptr && IsOn(part)) AddSettings(look->hash, part);
    if (look->root != nullptr && axis == 0)
        for (const auto& part : parts)
            if ((part.element != nullptr || part.controller != nullptr) && IsOn(part)) AddWatch(*look->root, part);
}

void PerformLayoutControl(RectTransform& rect, int axis) {
    bool any = false;
    const auto& parts = PartsOf(rect);
    for (int selfPass = 1; selfPass >= 0; --selfPass) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto& part = parts[i];
            ILayoutController* controller = part.controller;
            if (controller == nullptr || !IsOn(part)) continue;
            if (part.selfController != (selfPass == 1)) continue;
            any = true;
            if (axis == 0)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
    }
    if (!any) return;
    const auto& children = ChildrenOf(rect);
    for (std::size_t i = 0; i < children.size(); ++i) PerformLayoutControl(*children[i], axis);
}

void Rebuild(RectTransform& rect) {
    PerformLayoutCalculation(rect, 0, nullptr);
    PerformLayoutControl(rect, 0);
    PerformLayoutCalculation(rect, 1, nullptr);
    PerformLayoutControl(rect, 1);
}

// What the root's layout reads now; its watches are taken anew.
std::uint64_t LookAt(Root& root) {
    root.watches.clear();
    root.unwatched = false;
    root.destructions = Object::DestructionCount();
    Look look;
    look.root = &root;
    PerformLayoutCalculation(*root.rect, 0, &look);
    PerformLayoutCalculation(*root.rect, 1, &look);
    return look.hash.value();
}

RectTransform* LayoutRoot(Behaviour& controller) {
    auto* root = dynamic_cast<RectTransform*>(controller.transform());
    if (root == nullptr) return nullptr;
    for (GameObject* parent = root->gameObject()->Parent(); parent != nullptr; parent = parent->Parent()) {
        auto* parentRect = dynamic_cast<RectTransform*>(parent->transform());
        if (parentRect == nullptr || !HasEnabledLayoutGroup(*parentRect)) break;
        root = parentRect;
    }
    return root;
}

int Depth(const RectTransform* rect) {
    int depth = 0;
    for (const GameObject* go = rect->gameObject()->Parent(); go != nullptr; go = go->Parent()) ++depth;
    return depth;
}

// The roots anew from the controllers; a root found before keeps what it
// had (by its instance id), a new one is looked at.
void FindRoots(RebuilderState& s) {
    s.found.clear();
    for (Behaviour* controller : s.controllers) {
        RectTransform* root = LayoutRoot(*controller);
        if (root != nullptr && std::find(s.found.begin(), s.found.end(), root) == s.found.end())
            s.found.push_back(root);
    }
    // Shallower roots first, in the order found among equals (an insertion
    // sort: stable without a buffer).
    for (std::size_t i = 1; i < s.found.size(); ++i)
        for (std::size_t j = i; j > 0 && Depth(s.found[j]) < Depth(s.found[j - 1]); --j)
            std::swap(s.found[j], s.found[j - 1]);
    s.scratchRoots.clear();
    for (RectTransform* rect : s.found) {
        const int id = rect->GetInstanceID();
        auto old = std::find_if(s.roots.begin(), s.roots.end(), [id](const Root& r) { return r.id == id; });
        Root root;
        if (old != s.roots.end()) root = std::move(*old);
        root.rect = rect;
        root.id = id;
        s.scratchRoots.push_back(std::move(root));
    }
    s.roots.swap(s.scratchRoots);
    s.scratchRoots.clear();
    s.rootIndex.clear();
    for (std::size_t i = 0; i < s.roots.size(); ++i) s.rootIndex.emplace_back(s.roots[i].rect, i);
    std::sort(s.rootIndex.begin(), s.rootIndex.end());
    s.rootsKnown = true;
}

Root* RootAt(RebuilderState& s, const Transform* t) {
    auto it = std::lower_bound(s.rootIndex.begin(), s.rootIndex.end(), std::make_pair(t, std::size_t{0}));
    return it != s.rootIndex.end() && it->first == t ? &s.roots[it->second] : nullptr;
}

void DropMarks(RebuilderState& s) {
    for (RectTransform* rect : s.marked) LayoutAccess::Marks(*rect) = 0;
    s.marked.clear();
}

// Each mark makes the roots above its rect (itself included) dirty, and a
// mark of the rect and below also the roots under it.
void TakeMarks(RebuilderState& s) {
    for (RectTransform* rect : s.marked) {
        const std::uint8_t marks = LayoutAccess::Marks(*rect);
        LayoutAccess::Marks(*rect) = 0;
        for (const GameObject* go = rect->gameObject(); go != nullptr; go = go->Parent())
            if (Root* root = RootAt(s, go->transform())) root->dirty = true;
        if ((marks & kMarkedBelow) != 0)
            for (Root& root : s.roots)
                if (root.rect->IsChildOf(rect)) root.dirty = true;
    }
    s.marked.clear();
}

// Whether a watched setting differs from the root's last look (or its
// component is gone).
bool WatchesChanged(Root& root) {
    const std::uint64_t destructions = Object::DestructionCount();
    const bool anyGone = destructions != root.destructions;
    Snapshot now;
    for (const Watch& w : root.watches) {
        if (anyGone && w.life->object == nullptr) return true;
        TakeSettings(w.kind, *w.component, now);
        if (now != w.settings) return true;
    }
    root.destructions = destructions;
    return false;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    if (rect.gameObject() != nullptr) Rebuild(rect);
}

void LayoutRebuilder::RebuildAll() {
    RebuilderState& s = State();
    if (s.controllers.empty()) {
        s.roots.clear();
        s.rootIndex.clear();
        s.rootsKnown = false;
        DropMarks(s);
        return;
    }
    if (!s.rootsKnown) FindRoots(s);
    TakeMarks(s);
    for (Root& root : s.roots)
        if (!root.dirty && (root.unwatched || WatchesChanged(root))) root.dirty = true;
    // The list stays as it is below: no controller comes or goes while
    // layouts run, and a mark only sets flags.
    for (Root& root : s.roots) {
        if (!root.dirty) continue;
        ++s.counts.looks;
        const std::uint64_t input = LookAt(root);
        if (!root.hasInput || root.input != input) {
            ++s.counts.rebuilds;
            Rebuild(*root.rect);
            // What the layout reads once it has run (its own sizes
            // included); the marks of the rebuild make the deeper roots it
            // changed dirty for this rebuild, the others for the next.
            root.input = LookAt(root);
            root.hasInput = true;
            TakeMarks(s);
        }
        root.dirty = false;
    }
}

LayoutRebuilder::Counts LayoutRebuilder::FrameCounts() { return State().counts; }

void LayoutRebuilder::Register(Behaviour* controller) {
    RebuilderState& s = State();
    if (std::find(s.controllers.begin(), s.controllers.end(), controller) != s.controllers.end()) return;
    s.controllers.push_back(controller);
    s.rootsKnown = false;
}

void LayoutRebuilder::Unregister(Behaviour* controller) {
    RebuilderState& s = State();
    auto it = std::remove(s.controllers.begin(), s.controllers.end(), controller);
    if (it == s.controllers.end()) return;
    s.controllers.erase(it, s.controllers.end());
    s.rootsKnown = false;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect, bool below) {
    // Rects outside the scenes (templates, objects being built) are laid
    // out by no root; they are marked when they join one.
    if (rect.gameObject() == nullptr || rect.gameObject()->SceneHandle() == 0) return;
    std::uint8_t& marks = LayoutAccess::Marks(rect);
    const std::uint8_t wanted = below ? kMarked | kMarkedBelow : kMarked;
    if ((marks & wanted) == wanted) return;
    if (marks == 0) State().marked.push_back(&rect);
    marks |= wanted;
}

void LayoutRebuilder::RectChanged(RectTransform& rect, TransformChange change) {
    switch (change) {
        case TransformChange::Parent:
            // Its size and those below may follow the new parent's, and the
            // roots may have changed.
            State().rootsKnown = false;
            MarkLayoutForRebuild(rect, true);
            break;
        case TransformChange::Children:
            LayoutAccess::DropChildren(rect);
            MarkLayoutForRebuild(rect);
            break;
        case TransformChange::Components:
            // Below too: the images below measure by the canvas found above them.
            LayoutAccess::DropParts(rect);
            MarkLayoutForRebuild(rect, true);
            break;
        case TransformChange::LocalScale:
        case TransformChange::Activity:
            MarkLayoutForRebuild(rect);
            break;
    }
}

void LayoutRebuilder::RectDestroyed(RectTransform& rect) {
    std::uint8_t& marks = LayoutAccess::Marks(rect);
    RebuilderState& s = State();
    if (s.rootsKnown && RootAt(s, &rect) != nullptr) s.rootsKnown = false;
    if (marks == 0) return;
    marks = 0;
    auto it = std::find(s.marked.begin(), s.marked.end(), &rect);
    if (it != s.marked.end()) {
        *it = s.marked.back();
        s.marked.pop_back();
    }
}

}  // namespace Engine::UI
