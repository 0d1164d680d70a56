/*
 * Turns an authored asset path into a resource path and loads the template there, reporting a
 * failure as a null root that LoadObject passes on.
 */
#include "core/extensions/template_loader.hpp"

#include "platform/log/log.hpp"
#include "platform/resources/resources.hpp"

namespace Helper {

std::string TemplateLoader::ToResourcePath(std::string_view path) {
    constexpr std::string_view kPrefix = "Assets/Resources/";
    if (path.substr(0, kPrefix.size()) == kPrefix) path.remove_prefix(kPrefix.size());
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // Only a dot after the last slash starts an extension: "Levels.v2/Boss" stays whole, while
    // "Levels/Level1.prefab" loses ".prefab".
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) path = path.substr(0, dot);
    return std::string(path);
}

Engine::GameObject* TemplateLoader::LoadRoot(std::string_view path) {
    const std::string resourcePath = ToResourcePath(path);
    if (resourcePath.empty()) return nullptr;
    try {
        return Engine::Resources::LoadTemplate(resourcePath);
    } catch (const Engine::ContentError& e) {
        // Only ContentError becomes a null result; other exceptions reach the caller.
        Engine::Log::Error("Template " + Engine::Log::Printable(resourcePath) + " could not be loaded: " + e.what());
        return nullptr;
    }
}

}  // namespace Helper
