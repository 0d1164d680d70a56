/*
 * Numbers objects in order of creation and ties each to a shared life record, which the destructor
 * empties before counting the destruction.
 */
#include "platform/object/object.hpp"

namespace Engine {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(g_nextInstanceId++), life_(std::make_shared<detail::ObjectLife>()) {
    life_->object = this;
}

Object::~Object() {
    life_->object = nullptr;
    ++destructionCount_;
}

void Object::ResetInstanceIds() { g_nextInstanceId = 1; }

}  // namespace Engine
