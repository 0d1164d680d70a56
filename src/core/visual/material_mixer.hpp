#pragma once
// MaterialMixer: blends the materials of a set of renderers (burnt and
// electrified units). This is its first form, with what units use: the
// renderer list. The blend itself comes with the visual helpers' own work.
//
// `renderers` is the authored list; AddRenderer adds a skinned mesh
// renderer once (other renderers are ignored) so that its materials take
// part in a running blend; ResetRenderers goes back to the authored list.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/renderer.hpp"

namespace Core {

class MaterialMixer : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Renderer>> renderers;

    void Awake() override { ResetRenderers(); }
    void AddRenderer(Engine::Renderer* renderer);
    void ResetRenderers();
    // The renderers the blend covers now.
    const std::vector<Engine::Ref<Engine::Renderer>>& CurrentRenderers() const { return current_; }

    BOOST_DESCRIBE_CLASS(MaterialMixer, (), (renderers), (), ())

private:
    std::vector<Engine::Ref<Engine::Renderer>> current_;
};

}  // namespace Core
