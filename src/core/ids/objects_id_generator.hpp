#pragma once
// ObjectsIdGenerator: hands out text ids that no other object of its owner
// carries, for objects whose saved state is keyed by an id.
//
// GetUniqId draws integers from the shared random source over the whole
// signed 32-bit range and returns the first whose decimal text ("-12",
// "407") it has not issued or been told about; the text is recorded. The
// set of known ids only grows, for as long as the generator lives.
#include <string>
#include <unordered_set>

namespace Core {

class ObjectsIdGenerator {
public:
    std::string GetUniqId();
    // True when the id is empty or already known; otherwise records it and
    // returns false.
    bool IsIdWrong(const std::string& id);
    // Records an id that is in use.
    void AddId(const std::string& id);

    const std::unordered_set<std::string>& Ids() const { return ids; }

private:
    std::unordered_set<std::string> ids;
};

}  // namespace Core
