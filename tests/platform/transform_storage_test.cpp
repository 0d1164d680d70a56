// Transforms live in blocks of their own: objects made and destroyed in
// turns, more than a block holds, with rect transforms (from the heap)
// among them, each keep their own pose and hierarchy, and each Transform
// starts on a 64-byte line.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/component_type.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

using Engine::GameObject;
using Engine::Transform;

class TransformStorageTest : public Testing::PlatformTest {
protected:
    struct Made {
        GameObject* object;
        glm::vec3 world;  // where its transform must be
    };

    // `count` objects in chains of three, each placed 1 further along x than
    // its parent; `first` numbers them.
    std::vector<Made> MakeChains(int count, int first) {
        std::vector<Made> made;
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Node" + std::to_string(first + i));
            const glm::vec3 local(1.0f, static_cast<float>(first + i), 0.0f);
            go->transform()->SetLocalPosition(local);
            glm::vec3 world = local;
            if (i % 3 != 0) {
                go->transform()->SetParent(made.back().object->transform(), false);
                world += made.back().world;
            }
            made.push_back({go, world});
        }
        return made;
    }

    static void ExpectPlacedAndAligned(const std::vector<Made>& made) {
        std::set<const Transform*> seen;
        for (const Made& m : made) {
            const Transform* t = m.object->transform();
            SCOPED_TRACE(m.object->name());
            EXPECT_EQ(t->gameObject(), m.object);
            EXPECT_EQ(t->position(), m.world);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(t) % 64, 0u);
            EXPECT_TRUE(seen.insert(t).second) << "two objects share a transform";
        }
    }
};

TEST_F(TransformStorageTest, TransformsMadeAndDestroyedInTurnsKeepTheirOwnPoses) {
    std::vector<Made> made = MakeChains(300, 0);
    // Rect transforms among them come from the heap and go back there.
    std::vector<std::unique_ptr<GameObject>> panels;
    for (int i = 0; i < 5; ++i)
        panels.push_back(std::make_unique<GameObject>("Panel", Engine::ComponentTypeOf<Engine::UI::RectTransform>()));
    ExpectPlacedAndAligned(made);

    // Whole chains go (each chain's root with its subtree), every other one.
    std::vector<Made> kept;
    for (std::size_t i = 0; i < made.size(); i += 3) {
        if ((i / 3) % 2 == 0) {
            Engine::DestroyImmediate(made[i].object);
            continue;
        }
        for (std::size_t k = i; k < i + 3; ++k) kept.push_back(made[k]);
    }
    panels.resize(2);
    ExpectPlacedAndAligned(kept);

    // New objects take the freed places (or new ones) beside the kept.
    std::vector<Made> more = MakeChains(240, 1000);
    for (const Made& m : more) kept.push_back(m);
    for (int i = 0; i < 3; ++i)
        panels.push_back(std::make_unique<GameObject>("Panel", Engine::ComponentTypeOf<Engine::UI::RectTransform>()));
    ExpectPlacedAndAligned(kept);
    for (const auto& panel : panels) EXPECT_NE(dynamic_cast<Engine::UI::RectTransform*>(panel->transform()), nullptr);

    // With all of them gone, new ones are placed as before.
    std::vector<GameObject*> roots;
    for (const Made& m : kept)
        if (m.object->transform()->parent() == nullptr) roots.push_back(m.object);
    for (GameObject* root : roots) Engine::DestroyImmediate(root);
    panels.clear();
    ExpectPlacedAndAligned(MakeChains(150, 2000));
}

}  // namespace
