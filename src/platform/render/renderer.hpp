#pragma once
// Renderer: the base of every component that shows something in the world
// (mesh, skinned mesh and sprite renderers). It holds the materials its
// surface is drawn with, one per sub-mesh; enabled switches it. Nothing is
// drawn headless: the renderers keep what they would draw.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/material.hpp"

namespace Engine {

class Renderer : public Behaviour {
public:
    std::vector<Ref<Material>> sharedMaterials;

    // The first material, or null.
    Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0].Get(); }

    BOOST_DESCRIBE_CLASS(Renderer, (), (sharedMaterials), (), ())

protected:
    Renderer() = default;
};

}  // namespace Engine
