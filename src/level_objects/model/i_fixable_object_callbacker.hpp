#pragma once
// IFixableObjectCallbacker: an object linked to a repairable level object.
// The repairable object calls ObjectFixed when it is repaired and
// ObjectNotFixed when it is found broken, also when its state is restored
// from the saves (isFromSaves).
namespace LevelObjects {

class IFixableObjectCallbacker {
public:
    virtual ~IFixableObjectCallbacker() = default;
    virtual void ObjectFixed(bool isFromSaves) = 0;
    virtual void ObjectNotFixed(bool isFromSaves) = 0;
};

}  // namespace LevelObjects
