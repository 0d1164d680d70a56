#pragma once
// The three JSON forms of the game (json_serializer.hpp describes them).
namespace Engine {

enum class JsonForm {
    Engine,   // the engine's JSON utility
    Package,  // the reflection-based JSON package
    Library,  // the general JSON library (analytics payloads); written only
};

}  // namespace Engine
