#pragma once
// IOverridingData: a small record that replaces some settings of one kind of
// unit component for one unit (speed and mass, health, patrol, AI
// behaviour, ...). Remote and authored lists hold them by reference, each
// element naming its concrete class. In overriding data a negative number
// keeps the component's current value and a BoolEnum of None keeps the
// current flag.
//
// Lists of them read from JSON are lenient: an element naming a class this
// build does not know as overriding data is left out with one error line,
// and the rest of the text still reads (a remote text may name kinds of a
// newer build).
#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/lenient_record_kinds.hpp"

namespace Units {

class IOverridingData : public std::enable_shared_from_this<IOverridingData> {
public:
    virtual ~IOverridingData() = default;

    // Virtual operations, in slot order, with the defaults a type may
    // replace.
    // The object written as JSON: the record itself.
    virtual const IOverridingData& GetJsonObject() const { return *this; }
    // The record that results when this one is added where `older` of the
    // same type already is: this record, so the newer replaces the older.
    virtual std::shared_ptr<IOverridingData> Combine(const std::shared_ptr<IOverridingData>& older) {
        (void)older;
        return shared_from_this();
    }
    // Turns level-authored values into their keep-current form: nothing.
    virtual void IgnoreLevelData() {}
    // Turns remote numbers outside their range (not finite, or past the
    // type's stated limit) into their keep-current form, with one error line
    // each naming `source`: nothing.
    virtual void KeepRemoteRanges(const std::string& source) { (void)source; }

    // A member-wise copy, of the record's own class.
    virtual std::shared_ptr<IOverridingData> Clone() const = 0;
};

// KeepRemoteRanges on every element of a remote list.
inline void KeepRemoteRanges(const std::vector<std::shared_ptr<IOverridingData>>& list, const std::string& source) {
    for (const std::shared_ptr<IOverridingData>& data : list)
        if (data) data->KeepRemoteRanges(source);
}

}  // namespace Units

template <>
struct Engine::LenientRecordKinds<Units::IOverridingData> : std::true_type {};
