#pragma once
// Templates that load without their broken objects. A level must play when
// one of its objects names content that is not there: such an object is
// left out with one error, and the rest of the template loads.
//
// LoadTemplateSkippingBrokenObjects loads templates/<path>.json as
// Resources::LoadTemplate does (once; null when absent), except that an
// object below the root whose entry names a settings asset, an animation or
// a template that is not there (in its own entry, in a component's field,
// or inside a template it places) is left out of the template, with one
// error naming the file and the entry. The ids of what was left out name
// nothing from then on: a reference to one reads as none. The root's own
// such entry is still a ContentError.
#include <string>

#include "platform/resources/resources.hpp"

namespace Engine {

class ContentReader;
class GameObject;

// The content error of an entry that names a settings asset, an animation
// or a template that is not there.
class MissingContentError : public ContentError {
public:
    using ContentError::ContentError;
};

GameObject* LoadTemplateSkippingBrokenObjects(const std::string& path);

namespace detail {
// Throws a MissingContentError naming the reader's file and entry.
[[noreturn]] void FailMissingContent(const ContentReader& reader, const std::string& message);
// The ids a reader forgot (the objects left out): a reference to one reads
// as none. Cleared when the reader's load ends.
void ForgetContentId(ContentReader& reader, const std::string& id);
bool IsForgottenContentId(const ContentReader& reader, const std::string& id);
void ClearForgottenContentIds(const ContentReader& reader);
}  // namespace detail

}  // namespace Engine
