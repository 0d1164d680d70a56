#include "base/model/base_transform_points.hpp"

#include <map>
#include <vector>

#include "base/model/vocabulary/base_transform_point_link.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/util/static_reset.hpp"

namespace Base {
namespace {

// Each name keeps its registrations in order; the last live one answers.
std::map<std::string, std::vector<Engine::Ref<Engine::Transform>>, std::less<>>& Points() {
    // The transparent std::less<> lets Find look up a string_view without building a std::string.
    static std::map<std::string, std::vector<Engine::Ref<Engine::Transform>>, std::less<>> points;
    static const bool registered = [] {
        // Empties the registry on a static reset, so names from an earlier run do not linger.
        Engine::StaticReset::Register([] { points.clear(); });
        return true;
    }();
    (void)registered;
    return points;
}

}  // namespace

void BaseTransformPoints::Register(const std::string& name, Engine::Transform* point) {
    if (point == nullptr) return;
    Points()[name].emplace_back(point);
}

// Removes all of this point's entries under the name and, in the same pass, those whose transform
// is already gone. Other live points keep their place and order.
void BaseTransformPoints::Unregister(const std::string& name, const Engine::Transform* point) {
    auto& points = Points();
    const auto found = points.find(name);
    if (found == points.end()) return;
    std::erase_if(found->second,
                  [point](const Engine::Ref<Engine::Transform>& entry) { return entry.Get() == point || !entry; });
    // Dropping the emptied name keeps the map from growing as points come and go.
    if (found->second.empty()) points.erase(found);
}

Engine::Transform* BaseTransformPoints::Find(std::string_view name) {
    auto& points = Points();
    const auto found = points.find(name);
    if (found == points.end()) return nullptr;
    // Walks from newest to oldest. If A and then B register as "gate", B is found; once B
    // unregisters or is destroyed, A answers again.
    for (auto it = found->second.rbegin(); it != found->second.rend(); ++it)
        if (Engine::Transform* point = it->Get()) return point;
    return nullptr;
}

Engine::Transform* BaseTransformPointLink::Point() const {
    // A live direct reference wins over the name; the registry is asked only when that reference
    // is empty or its transform is gone.
    if (Engine::Transform* direct = point.Get()) return direct;
    return BaseTransformPoints::Find(pointName);
}

}  // namespace Base
