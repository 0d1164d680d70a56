#pragma once
// ProjectContext: the application's dependency-injection container, made
// once per run on first use. It is a copy of the template
// templates/ProjectContext.json when the content has one (named
// "ProjectContext", kept across scene loads): its ProjectContext component
// lists the installers (components of the copy) that fill the container, in
// order. Without the template the container starts empty. Either way the
// container is started before Container returns.
//
// Dispose tears the container down (its objects' Dispose, then their
// release) and destroys the copy; the next use makes a new one. A platform
// reset disposes it too, after the scenes are gone: dispose it before the
// reset when its objects' Dispose needs the scenes.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/di/container.hpp"
#include "platform/di/mono_installer.hpp"
#include "platform/object/behaviour.hpp"

namespace Engine::DI {

class ProjectContext : public Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "ProjectContext";

    std::vector<Ref<MonoInstaller>> installers;

    static DiContainer& Container();
    static bool HasContainer();
    static void Dispose();

    BOOST_DESCRIBE_CLASS(ProjectContext, (), (installers), (), ())
};

}  // namespace Engine::DI
