#include "platform/ui/layout_rebuilder.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/object/game_object.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/horizontal_or_vertical_layout_group.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine::UI {
namespace {

struct RebuilderState {
    std::vector<Behaviour*> controllers;  // in the order they were enabled
    // The input each root had at its last rebuild, by the root's instance
    // id (a few roots: a list, so that a frame allocates nothing).
    std::vector<std::pair<int, std::uint64_t>> lastInput;
    std::vector<RectTransform*> roots;                // scratch, kept for its capacity
    std::vector<Behaviour*> walk;                     // scratch
    std::vector<std::pair<int, std::uint64_t>> seen;  // scratch
};

RebuilderState& State() {
    static RebuilderState state;
    static const bool registered = StaticReset::Register([] { state = RebuilderState{}; });
    (void)registered;
    return state;
}

bool HasEnabledLayoutGroup(const GameObject& go) {
    for (const auto& c : go.Components())
        if (dynamic_cast<const ILayoutGroup*>(c.get()) != nullptr && IsActiveAndEnabled(*c)) return true;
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

void AddSettings(InputHash& hash, const Component& component) {
    if (const auto* fitter = dynamic_cast<const ContentSizeFitter*>(&component)) {
        hash.Add(fitter->horizontalFit);
        hash.Add(fitter->verticalFit);
    }
    if (const auto* group = dynamic_cast<const LayoutGroup*>(&component)) {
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
    if (const auto* linear = dynamic_cast<const HorizontalOrVerticalLayoutGroup*>(&component)) {
        hash.Add(linear->spacing);
        bool flags[] = {linear->childForceExpandWidth, linear->childForceExpandHeight, linear->childControlWidth,
                        linear->childControlHeight,    linear->childScaleWidth,        linear->childScaleHeight,
                        linear->reverseArrangement};
        hash.Add(flags);
    }
}

void PerformLayoutCalculation(RectTransform& rect, int axis, InputHash* hash) {
    GameObject& go = *rect.gameObject();
    bool hasElements = false;
    bool hasGroup = false;
    for (const auto& c : go.Components()) {
        if (dynamic_cast<ILayoutElement*>(c.get()) != nullptr && IsActiveAndEnabled(*c)) hasElements = true;
        if (dynamic_cast<ILayoutGroup*>(c.get()) != nullptr) hasGroup = true;
    }
    if (!hasElements && !hasGroup) return;
    for (const auto& child : go.Children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child->transform()))
            PerformLayoutCalculation(*childRect, axis, hash);
    for (const auto& c : go.Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(c.get());
        if (element == nullptr || !IsActiveAndEnabled(*c)) continue;
        if (axis == 0)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
        if (hash == nullptr) continue;
        hash->Add(axis == 0 ? element->minWidth() : element->minHeight());
        hash->Add(axis == 0 ? element->preferredWidth() : element->preferredHeight());
        hash->Add(axis == 0 ? element->flexibleWidth() : element->flexibleHeight());
    }
    if (hash == nullptr) return;
    hash->Add(&rect);
    hash->Add(rect.rect().size());
    for (const auto& c : go.Components())
        if (dynamic_cast<ILayoutController*>(c.get()) != nullptr && IsActiveAndEnabled(*c)) AddSettings(*hash, *c);
}

void PerformLayoutControl(RectTransform& rect, int axis) {
    GameObject& go = *rect.gameObject();
    bool any = false;
    for (int selfPass = 1; selfPass >= 0; --selfPass) {
        for (const auto& c : go.Components()) {
            auto* controller = dynamic_cast<ILayoutController*>(c.get());
            if (controller == nullptr || !IsActiveAndEnabled(*c)) continue;
            const bool isSelf = dynamic_cast<ILayoutSelfController*>(controller) != nullptr;
            if (isSelf != (selfPass == 1)) continue;
            any = true;
            if (axis == 0)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
    }
    if (!any) return;
    for (const auto& child : go.Children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child->transform())) PerformLayoutControl(*childRect, axis);
}

void Rebuild(RectTransform& rect) {
    PerformLayoutCalculation(rect, 0, nullptr);
    PerformLayoutControl(rect, 0);
    PerformLayoutCalculation(rect, 1, nullptr);
    PerformLayoutControl(rect, 1);
}

RectTransform* LayoutRoot(Behaviour& controller) {
    auto* root = dynamic_cast<RectTransform*>(controller.transform());
    if (root == nullptr) return nullptr;
    for (GameObject* parent = root->gameObject()->Parent(); parent != nullptr; parent = parent->Parent()) {
        auto* parentRect = dynamic_cast<RectTransform*>(parent->transform());
        if (parentRect == nullptr || !HasEnabledLayoutGroup(*parent)) break;
        root = parentRect;
    }
    return root;
}

int Depth(const RectTransform* rect) {
    int depth = 0;
    for (const GameObject* go = rect->gameObject()->Parent(); go != nullptr; go = go->Parent()) ++depth;
    return depth;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    if (rect.gameObject() != nullptr) Rebuild(rect);
}

void LayoutRebuilder::RebuildAll() {
    RebuilderState& s = State();
    if (s.controllers.empty()) {
        s.lastInput.clear();
        return;
    }
    s.walk = s.controllers;
    s.roots.clear();
    for (Behaviour* controller : s.walk) {
        RectTransform* root = LayoutRoot(*controller);
        if (root != nullptr && std::find(s.roots.begin(), s.roots.end(), root) == s.roots.end())
            s.roots.push_back(root);
    }
    // Shallower roots first, in the order found among equals (an insertion
    // sort: stable without a buffer).
    for (std::size_t i = 1; i < s.roots.size(); ++i)
        for (std::size_t j = i; j > 0 && Depth(s.roots[j]) < Depth(s.roots[j - 1]); --j)
            std::swap(s.roots[j], s.roots[j - 1]);
    s.seen.clear();
    for (RectTransform* root : s.roots) {
        InputHash hash;
        PerformLayoutCalculation(*root, 0, &hash);
        PerformLayoutCalculation(*root, 1, &hash);
        const int id = root->GetInstanceID();
        auto last = std::find_if(s.lastInput.begin(), s.lastInput.end(), [id](const auto& e) { return e.first == id; });
        if (last != s.lastInput.end() && last->second == hash.value()) {
            s.seen.emplace_back(id, hash.value());
            continue;
        }
        Rebuild(*root);
        // What the layout reads once it has run (its own sizes included).
        InputHash after;
        PerformLayoutCalculation(*root, 0, &after);
        PerformLayoutCalculation(*root, 1, &after);
        s.seen.emplace_back(id, after.value());
    }
    s.lastInput.swap(s.seen);
}

void LayoutRebuilder::Register(Behaviour* controller) {
    auto& list = State().controllers;
    if (std::find(list.begin(), list.end(), controller) == list.end()) list.push_back(controller);
}

void LayoutRebuilder::Unregister(Behaviour* controller) {
    auto& list = State().controllers;
    list.erase(std::remove(list.begin(), list.end(), controller), list.end());
}

}  // namespace Engine::UI
