#pragma once
// CharactersManager: the scene's characters (made by the scene container with
// no arguments). Its work comes with the characters.

namespace Units {

class CharactersManager {
public:
};

}  // namespace Units
