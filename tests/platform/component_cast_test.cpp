/*
 * Checks that the component searches under test give the same answers as the GetComponent family
 * of the game object, over small class hierarchies where the wanted type may be a second or third
 * base. Searches are mostly repeated in two passes, as the first learns how a class casts to the
 * wanted type and the second reads what was learnt. The harder cases are an object whose
 * constructor is still running, inactive parents, and more classes than the table for one type can
 * hold.
 */
#include "platform/object/component_cast.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"

namespace {

using Engine::Component;
using Engine::ComponentCast;
using Engine::FindComponent;
using Engine::FindComponentInParent;
using Engine::GameObject;

// A second base, so that a cast to it moves the pointer.
struct IMark {
    virtual ~IMark() = default;
    // A known value to read through the cast pointer, which a pointer to the wrong part of the
    // object would be unlikely to show.
    int mark = 7;
};
struct IOther {
    virtual ~IOther() = default;
};

struct Plain : Component {};
struct Marked : Component, IMark {};
// Adds no members, but is a class of its own and has to be learnt separately from Marked.
struct MarkedChild : Marked {};
// IMark comes after another base here, so it lies elsewhere than in Marked, and what was learnt
// for one class cannot serve the other.
struct Both : Component, IOther, IMark {};

// Casts itself while its base part is being made: the object is then a
// Probe only, and not yet a Marked one.
struct Probe : Component {
    // While this body runs, the language treats the object as a Probe even if a MarkedProbe is
    // being made. The answers are stored because the same question gives another result once
    // construction is over.
    Probe() {
        asMarkDuringConstruction = ComponentCast<IMark>::Of(static_cast<Component*>(this));
        asProbeDuringConstruction = ComponentCast<Probe>::Of(static_cast<Component*>(this));
    }
    IMark* asMarkDuringConstruction = nullptr;
    Probe* asProbeDuringConstruction = nullptr;
};
// IMark follows Probe in the base list, so it is not yet constructed when Probe's constructor asks
// for it. Swapping the bases would change what the test covers.
struct MarkedProbe : Probe, IMark {};

class ComponentCastTest : public Testing::PlatformTest {};

// The object's own GetComponent calls serve as the reference, so no case has to spell out its
// expected results, and null on both sides counts as agreement.
template <class T>
void ExpectSameAnswers(const GameObject& object, const std::string& what) {
    // Twice: the first search learns the classes, the second reads them.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(FindComponent<T>(object), object.GetComponent<T>()) << what << ", pass " << pass;
        EXPECT_EQ(FindComponentInParent<T>(object), object.GetComponentInParent<T>()) << what << ", pass " << pass;
        EXPECT_EQ(FindComponentInParent<T>(object, true), object.GetComponentInParent<T>(true))
            << what << ", pass " << pass;
    }
}

TEST_F(ComponentCastTest, FindsWhatGetComponentFindsOnEveryKindOfObject) {
    struct Case {
        const char* name;
        void (*build)(GameObject&);
    };
    const Case cases[] = {
        {"transform only", [](GameObject&) {}},
        {"plain component", [](GameObject& go) { go.AddComponent<Plain>(); }},
        {"marked", [](GameObject& go) { go.AddComponent<Marked>(); }},
        {"marked child after plain",
         [](GameObject& go) {
             go.AddComponent<Plain>();
             go.AddComponent<MarkedChild>();
         }},
        {"mark as a third base", [](GameObject& go) { go.AddComponent<Both>(); }},
        {"two marked, the first wins",
         [](GameObject& go) {
             // The order matters: the search for IMark has to stop at Both, while the one for
             // Marked has to go past it.
             go.AddComponent<Both>();
             go.AddComponent<Marked>();
         }},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create(c.name);
        c.build(*go);
        ExpectSameAnswers<IMark>(*go, c.name);
        ExpectSameAnswers<IOther>(*go, c.name);
        ExpectSameAnswers<Marked>(*go, c.name);
        ExpectSameAnswers<Plain>(*go, c.name);
        ExpectSameAnswers<Engine::Transform>(*go, c.name);
        // A const type asks the same question and has to find the same component.
        ExpectSameAnswers<const IMark>(*go, c.name);
    }
}

TEST_F(ComponentCastTest, ACastToASecondBaseReachesThatBase) {
    GameObject* go = GameObject::Create("Both");
    Both* both = go->AddComponent<Both>();
    for (int pass = 0; pass < 2; ++pass) {
        IMark* mark = FindComponent<IMark>(*go);
        // The static_cast works out the address from the known class, independently of the search.
        // ASSERT stops the test before the pointer is read if the two differ.
        ASSERT_EQ(mark, static_cast<IMark*>(both));
        EXPECT_EQ(mark->mark, 7);
        EXPECT_EQ(FindComponent<IOther>(*go), static_cast<IOther*>(both));
    }
}

TEST_F(ComponentCastTest, AnObjectUnderConstructionIsOnlyTheClassBeingMade) {
    // Learnt from a complete object first, then asked again by one under
    // construction, and the other way round: each answers for its own state.
    GameObject* first = GameObject::Create("First");
    auto* complete = first->AddComponent<MarkedProbe>();
    // Both answers were taken inside Probe's constructor: no IMark yet, but already a Probe.
    EXPECT_EQ(complete->asMarkDuringConstruction, nullptr);
    EXPECT_EQ(complete->asProbeDuringConstruction, static_cast<Probe*>(complete));
    EXPECT_EQ(FindComponent<IMark>(*first), static_cast<IMark*>(complete));

    GameObject* second = GameObject::Create("Second");
    auto* again = second->AddComponent<MarkedProbe>();
    // By now a finished MarkedProbe has been found to have an IMark. That knowledge must not leak
    // to the second object while only its Probe part exists.
    EXPECT_EQ(again->asMarkDuringConstruction, nullptr);
    EXPECT_EQ(FindComponent<IMark>(*second), static_cast<IMark*>(again));
    EXPECT_EQ(ComponentCast<MarkedProbe>::Of(static_cast<Component*>(again)), again);
}

TEST_F(ComponentCastTest, ParentSearchSkipsInactiveObjectsUnlessAsked) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Marked>();
    GameObject* middle = GameObject::Create("Middle");
    middle->transform()->SetParent(root->transform(), false);
    middle->AddComponent<Both>();
    GameObject* leaf = GameObject::Create("Leaf");
    leaf->transform()->SetParent(middle->transform(), false);
    leaf->AddComponent<Plain>();

    ExpectSameAnswers<IMark>(*leaf, "all active");
    // Both middle and root carry an IMark, and the nearer one wins.
    EXPECT_EQ(FindComponentInParent<IMark>(*leaf), static_cast<IMark*>(middle->GetComponent<Both>()));
    middle->SetActive(false);
    // The helper compares the search with and without inactive objects, so both ways of treating
    // middle are covered. Marked is then searched too, as only the root has it.
    ExpectSameAnswers<IMark>(*leaf, "middle inactive");
    ExpectSameAnswers<IMark>(*middle, "middle inactive, from itself");
    ExpectSameAnswers<Marked>(*leaf, "middle inactive");
}

// More classes than one T's table holds: the casts past it still answer.
template <int N>
struct Many : Component, IMark {};

template <int... N>
void AddMany(std::vector<GameObject*>& objects, std::integer_sequence<int, N...>) {
    (objects.push_back(GameObject::Create("Many" + std::to_string(N))), ...);
    // Expects an empty list on entry, as counting starts at 0. A comma fold runs left to right, so
    // the object named after N gets the component Many<N>.
    int i = 0;
    (objects[static_cast<std::size_t>(i++)]->AddComponent<Many<N>>(), ...);
}

TEST_F(ComponentCastTest, MoreClassesThanTheTableHoldsStillCast) {
    std::vector<GameObject*> objects;
    AddMany(objects, std::make_integer_sequence<int, 80>());
    // The passes wrap the whole list, so the second one starts only after all 80 classes have been
    // met and the table has had its chance to fill.
    for (int pass = 0; pass < 2; ++pass)
        for (GameObject* go : objects) {
            IMark* mark = FindComponent<IMark>(*go);
            ASSERT_NE(mark, nullptr) << go->name();
            EXPECT_EQ(mark, go->GetComponent<IMark>()) << go->name();
            // The search for another type meets the same 80 classes, and there null is the right
            // answer for each of them, past the table's end too.
            EXPECT_EQ(FindComponent<Plain>(*go), nullptr) << go->name();
        }
}

}  // namespace
