#pragma once
// INuvoKitTextCustomParser: a remote record that reads and writes its own
// remote text instead of being parsed by a JSON serializer as a whole.
#include <string>

namespace NuvoKit {

class INuvoKitTextCustomParser {
public:
    virtual ~INuvoKitTextCustomParser() = default;

    // Virtual operations, in slot order.
    // The record's text form.
    virtual std::string GetTextValue() = 0;
    // Fills the record from a remote text; never throws: a text it cannot
    // read leaves the record's defaults (and is logged).
    virtual void CreateObject(const std::string& value) = 0;
};

}  // namespace NuvoKit
