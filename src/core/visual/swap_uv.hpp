#pragma once
// SwapUv: shows another texture coordinate set of its object's mesh. Swap
// replaces set 0 of the mesh filter's own copy of the mesh
// (MeshFilter::mesh) by set `uvType` of the shared mesh (Uv1, or None: set
// 0 itself; Uv2 is set 1 and so on). When created it swaps if uvType is not
// None and swapOnStart is set; when destroyed after a swap it destroys the
// mesh copy. Without a mesh filter a swap logs an error and changes
// nothing.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/mesh_filter.hpp"

namespace Core {

enum class UvType { None = 0, Uv1 = 1, Uv2 = 2, Uv3 = 3, Uv4 = 4, Uv5 = 5, Uv6 = 6, Uv7 = 7, Uv8 = 8 };
BOOST_DESCRIBE_ENUM(UvType, None, Uv1, Uv2, Uv3, Uv4, Uv5, Uv6, Uv7, Uv8)

class SwapUv : public Engine::Behaviour {
public:
    Engine::Ref<Engine::MeshFilter> meshFilter;
    UvType uvType = UvType::None;
    bool swapOnStart = false;

    void Awake() override;
    void OnDestroy() override;
    void Swap();
    bool WasSwapped() const { return wasSwapped; }

    BOOST_DESCRIBE_CLASS(SwapUv, (), (meshFilter, uvType, swapOnStart), (), ())

private:
    bool wasSwapped = false;
};

}  // namespace Core
