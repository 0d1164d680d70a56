#pragma once
// CustomGroupContainer: spreads elements over several rows (containers),
// each with maxElementsCountInContainer places.
//
// InstantiateElement(template) takes the first free place, rows in order
// and places in order; when every place is taken the last place of the
// last row is used again. The copy is made under that row at the place's
// sibling index, and the place remembers it. InstantiateElement(template,
// row, place) clamps the row into range and caps the place at the last
// one (-1 or less is the last). RemoveItem frees the first place holding
// the object. DisableEmptyContainers shows exactly the rows with a filled
// place.
//
// A container without rows, or without a place per row, logs one error
// and places nothing (InstantiateElement gives none).
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/rect_transform.hpp"

namespace UI {

class CustomGroupContainer : public Engine::Behaviour {
public:
    struct ItemInfo {
        Engine::Ref<Engine::GameObject> item;
        bool isFilled = false;
        int siblingIndex = 0;
    };

    std::vector<Engine::Ref<Engine::UI::RectTransform>> containers;
    int maxElementsCountInContainer = 2;

    template <class T>
    T* InstantiateElement(const T* original) {
        ItemInfo* place = nullptr;
        Engine::Transform* row = FirstFreePlace(place);
        return Place(original, row, place);
    }
    template <class T>
    T* InstantiateElement(const T* original, int containerIndex, int elementIndex) {
        ItemInfo* place = nullptr;
        Engine::Transform* row = PlaceAt(containerIndex, elementIndex, place);
        return Place(original, row, place);
    }
    void RemoveItem(const Engine::GameObject* item);
    void DisableEmptyContainers();

    const std::vector<std::vector<ItemInfo>>& FilledElements() const { return filledElements; }

    BOOST_DESCRIBE_CLASS(CustomGroupContainer, (), (containers, maxElementsCountInContainer), (), ())

private:
    template <class T>
    T* Place(const T* original, Engine::Transform* row, ItemInfo* place) {
        if (row == nullptr || place == nullptr || original == nullptr) return nullptr;
        T* element = Engine::Instantiate(original, row);
        if (element == nullptr) return nullptr;
        Engine::GameObject* object = element->gameObject();
        object->transform()->SetSiblingIndex(place->siblingIndex);
        place->isFilled = true;
        place->item = object;
        return element;
    }
    // False (after one error) when the container cannot place anything.
    bool EnsurePlaces();
    Engine::Transform* FirstFreePlace(ItemInfo*& place);
    Engine::Transform* PlaceAt(int containerIndex, int elementIndex, ItemInfo*& place);

    std::vector<std::vector<ItemInfo>> filledElements;
    bool errorLogged = false;
};

}  // namespace UI
