#include "platform/resources/content_reader.hpp"

namespace Engine {

using nlohmann::json;

void ContentReader::Fail(const std::string& message) const { throw ContentError(file_, entry_, message); }

void ContentReader::RegisterId(const std::string& id, Object* object) { ids_[id] = object; }

Object* ContentReader::FindId(const std::string& id) const {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
}

Object* ContentReader::ResolveReference(const json& value) {
    if (value.is_null()) return nullptr;
    const char* expected =
        "expected a reference: null, {\"$ref\": id}, {\"$asset\": path}, {\"$animation\": path} or "
        "{\"$template\": path}";
    if (!value.is_object() || value.size() != 1 || !value.begin().value().is_string()) Fail(expected);
    const std::string& kind = value.begin().key();
    std::string target = value.begin().value().get<std::string>();
    if (kind == "$ref") {
        Object* o = FindId(target);
        if (o == nullptr) Fail("no object or component with id " + target + " in this file");
        return o;
    }
    if (kind == "$asset") {
        Object* o = Resources::LoadAsset(target);
        if (o == nullptr) Fail("settings asset not found: " + target);
        return o;
    }
    if (kind == "$animation") {
        Object* o = Resources::LoadAnimationAsset(target);
        if (o == nullptr) Fail("animation asset not found: " + target);
        return o;
    }
    if (kind != "$template") Fail(expected);
    std::string path = target;
    std::string id;
    if (auto hash = target.find('#'); hash != std::string::npos) {
        path = target.substr(0, hash);
        id = target.substr(hash + 1);
    }
    GameObject* root = Resources::LoadTemplate(path);
    if (root == nullptr) Fail("template not found: " + path);
    if (id.empty()) return root;
    Object* o = Resources::FindInTemplate(path, id);
    if (o == nullptr) Fail("no object or component with id " + id + " in template " + path);
    return o;
}

}  // namespace Engine
