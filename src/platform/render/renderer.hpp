#pragma once
// Renderer: the base of every component that shows something in the world
// (mesh, skinned mesh, line, trail and sprite renderers). It holds the
// materials its surface is drawn with, one per sub-mesh; enabled switches
// it. Nothing is drawn headless: the renderers keep what they would draw.
//
// sharedMaterials are the materials as assigned (often authored assets
// that many renderers share). materials() gives the renderer's own copies:
// the first call (and any later one while a slot holds a material that is
// not one of its own copies) replaces each shared material by a copy that
// the renderer owns, so changing them changes this renderer only. The
// copies are freed with the renderer; Refs to them read as empty then.
#include <boost/describe/class.hpp>
#include <memory>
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
    // Replaces the first material (adds it to an empty list).
    void SetSharedMaterial(Material* material);

    // The renderer's own copies, one per slot (null for an empty slot).
    std::vector<Material*> materials();
    // The same into the caller's list (cleared first), which keeps its
    // memory: a frame path that reads them every step allocates nothing.
    void materials(std::vector<Material*>& into);
    // The first of them, or null without materials.
    Material* material();
    // Whether the material is one of the copies this renderer owns.
    bool OwnsMaterial(const Material* material) const;
    // Makes the list the renderer's materials: each slot gets the list's
    // material, and the renderer takes `adopted` (materials made for it,
    // which the list names) as copies of its own, freed with it.
    void SetMaterials(const std::vector<Material*>& list, std::vector<std::unique_ptr<Material>> adopted);

    BOOST_DESCRIBE_CLASS(Renderer, (), (sharedMaterials), (), ())

protected:
    Renderer() = default;

private:
    std::vector<std::unique_ptr<Material>> instances_;
};

}  // namespace Engine
