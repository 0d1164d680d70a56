/*
 * Resolves the references and layer masks found in content, and converts parsed JSON into the
 * JsonNode tree that they are read from. Objects are registered under their ids first, and
 * ResolveReference then looks them up or goes to Resources for assets, animations and templates. A
 * side table keyed by reader holds the ids of objects left out, so that a reference to one reads
 * as null instead of failing.
 */
#include "platform/resources/content_reader.hpp"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/resources/broken_objects.hpp"

namespace Engine {

using nlohmann::json;

void ContentReader::Fail(const std::string& message) const { throw ContentError(file(), entry(), message); }

void ContentReader::RegisterId(const std::string& id, Object* object) { ids_[id] = object; }

namespace {
// The ids each reader forgot; empty unless a load leaves objects out.
std::map<const ContentReader*, std::set<std::string, std::less<>>>& ForgottenIds() {
    static std::map<const ContentReader*, std::set<std::string, std::less<>>> forgotten;
    return forgotten;
}
}  // namespace

// The separate exception type lets a caller tell content that is not there from other content
// errors, such as a malformed reference or an unknown id, which go through Fail.
void detail::FailMissingContent(const ContentReader& reader, const std::string& message) {
    throw MissingContentError(reader.file(), reader.entry(), message);
}

void detail::ForgetContentId(ContentReader& reader, const std::string& id) {
    // The null entry replaces any object registered under the id, so FindId stops returning it;
    // the set then tells a forgotten id from one that never existed.
    reader.RegisterId(id, nullptr);
    ForgottenIds()[&reader].insert(id);
}

bool detail::IsForgottenContentId(const ContentReader& reader, const std::string& id) {
    auto& forgotten = ForgottenIds();
    if (forgotten.empty()) return false;
    auto it = forgotten.find(&reader);
    return it != forgotten.end() && it->second.count(id) > 0;
}

// The table is keyed by the reader's address, so an entry left behind would apply to a later
// reader placed at the same address.
void detail::ClearForgottenContentIds(const ContentReader& reader) { ForgottenIds().erase(&reader); }

Object* ContentReader::FindId(const std::string& id) const {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
}

Object* ContentReader::ResolveReference(const JsonNode& value) {
    if (value.kind == JsonNode::Kind::Null) return nullptr;
    const char* expected =
        "expected a reference: null, {\"$ref\": id}, {\"$asset\": path}, {\"$animation\": path} or "
        "{\"$template\": path}";
    // Exactly one member is required, so a reference with an additional key is rejected rather
    // than having that key ignored.
    if (value.kind != JsonNode::Kind::Object || value.members.size() != 1 ||
        value.members.front().value.kind != JsonNode::Kind::String)
        Fail(expected);
    const std::string& kind = value.members.front().name;
    const std::string& target = value.members.front().value.text;
    if (kind == "$ref") {
        Object* o = FindId(target);
        if (o == nullptr && detail::IsForgottenContentId(*this, target)) return nullptr;  // an object left out
        if (o == nullptr) Fail("no object or component with id " + target + " in this file");
        return o;
    }
    if (kind == "$asset") {
        Object* o = Resources::LoadAsset(target);
        if (o == nullptr) detail::FailMissingContent(*this, "settings asset not found: " + target);
        return o;
    }
    if (kind == "$animation") {
        Object* o = Resources::LoadAnimationAsset(target);
        if (o == nullptr) detail::FailMissingContent(*this, "animation asset not found: " + target);
        return o;
    }
    if (kind != "$template") Fail(expected);
    std::string path = target;
    std::string id;
    // The first '#' splits the target: "units/tank#turret" gives path "units/tank" and id
    // "turret". Without a '#', or with nothing after it, the id is empty and the reference means
    // the template's root.
    if (auto hash = target.find('#'); hash != std::string::npos) {
        path = target.substr(0, hash);
        id = target.substr(hash + 1);
    }
    GameObject* root = Resources::LoadTemplate(path);
    if (root == nullptr) detail::FailMissingContent(*this, "template not found: " + path);
    if (id.empty()) return root;
    Object* o = Resources::FindInTemplate(path, id);
    if (o == nullptr) Fail("no object or component with id " + id + " in template " + path);
    return o;
}

// Takes either an array of layer names or a plain integer mask. Names resolving to layers 0 and 3
// give 1 | 8 = 9, and an empty array gives 0. In the array form, out is written only once every
// name has resolved.
void ContentReader::ReadLayerMask(LayerMask& out, const JsonNode& value) {
    if (value.kind == JsonNode::Kind::Array) {
        int mask = 0;
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            Scope scope(*this, i);
            const JsonNode& name = value.items[i];
            if (name.kind != JsonNode::Kind::String) Fail("expected a layer name");
            int layer = LayerMask::NameToLayer(name.text);
            if (layer < 0) Fail("unknown layer " + name.text);
            mask |= 1 << layer;
        }
        out = LayerMask(mask);
    } else {
        int number = 0;
        ReadContext context(*this);
        value_reading::ReadInteger<int>(&number, value, context);
        out = LayerMask(number);
    }
}

JsonNode ToJsonNode(const json& value) {
    // Without recursion: content nests as deep as its text does.
    JsonNode root;
    // Work list of source values paired with the node each one fills. Nodes are visited in no
    // particular order, which is harmless because each pair already points at its final place in
    // the tree.
    std::vector<std::pair<const json*, JsonNode*>> pending{{&value, &root}};
    while (!pending.empty()) {
        // The pair is copied, not bound by reference, because pop_back destroys the element and
        // the pushes below may reallocate the list.
        auto [from, to] = pending.back();
        pending.pop_back();
        switch (from->type()) {
            case json::value_t::boolean:
                to->kind = JsonNode::Kind::Bool;
                to->boolean = from->get<bool>();
                break;
            case json::value_t::number_unsigned:
                to->kind = JsonNode::Kind::Integer;
                to->magnitude = from->get<std::uint64_t>();
                break;
            case json::value_t::number_integer: {
                const auto i = from->get<std::int64_t>();
                to->kind = JsonNode::Kind::Integer;
                to->negative = i < 0;
                // Negating after the cast to unsigned avoids signed overflow: -5 becomes 5, and
                // the lowest 64-bit value becomes 2^63, which has no positive int64 counterpart.
                to->magnitude = i < 0 ? 0 - static_cast<std::uint64_t>(i) : static_cast<std::uint64_t>(i);
                break;
            }
            case json::value_t::number_float:
                to->kind = JsonNode::Kind::Float;
                to->number = from->get<double>();
                break;
            case json::value_t::string:
                to->kind = JsonNode::Kind::String;
                to->text = from->get_ref<const std::string&>();
                break;
            case json::value_t::array: {
                to->kind = JsonNode::Kind::Array;
                // The full size is set before any element's address is taken. Growing the vector
                // item by item would move the nodes and leave the pending pointers dangling;
                // members below follow the same rule.
                to->items.resize(from->size());
                std::size_t i = 0;
                for (const json& item : *from) pending.emplace_back(&item, &to->items[i++]);
                break;
            }
            case json::value_t::object: {
                to->kind = JsonNode::Kind::Object;
                to->members.resize(from->size());
                std::size_t i = 0;
                for (auto it = from->begin(); it != from->end(); ++it, ++i) {
                    to->members[i].name = it.key();
                    pending.emplace_back(&it.value(), &to->members[i].value);
                }
                break;
            }
            default:
                break;  // null (a parsed text holds no other kind)
        }
    }
    return root;
}

}  // namespace Engine
