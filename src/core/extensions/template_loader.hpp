#pragma once
// TemplateLoader: loads an object template named by an authored asset path
// ("Assets/Resources/Levels/Level1.prefab" is the template at "Levels/Level1").
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/object/game_object.hpp"

namespace Helper {

class TemplateLoader {
public:
    // The resource path of an authored asset path: without "Assets/Resources/"
    // at its start and without the file's extension.
    static std::string ToResourcePath(std::string_view path);

    // The template's root object, or its first component of type T; none
    // when there is no such template or it has nothing of that type. A
    // malformed template or a path that leaves the content folder is logged
    // as an error and gives none.
    template <class T>
    static T* LoadObject(std::string_view path) {
        Engine::GameObject* root = LoadRoot(path);
        if (root == nullptr) return nullptr;
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            return root;
        else
            return root->GetComponent<T>();
    }

private:
    static Engine::GameObject* LoadRoot(std::string_view path);
};

}  // namespace Helper
