#pragma once
// ModificatorsDebugger (developer builds only): a scene component that,
// after every frame, lists each unit carrying modificator handlers with the
// manager's debug text of its handlers (the kind, then the handler's own
// text), for inspection. Without handlers, or without a manager, the list
// is empty; it never makes the manager.
#ifdef HF_DEVELOPER_TOOLS
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Units {
class BaseObject;
}

namespace Combat {

class ModificatorsDebugger : public Engine::Behaviour {
public:
    struct DebugInfo {
        Engine::Ref<Units::BaseObject> appliedObject;
        std::string debugInfo;
    };

    void LateUpdate() override;
    const std::vector<DebugInfo>& ModificatorsOnUnitDebugInfo() const { return modificatorsOnUnitDebugInfo; }

    BOOST_DESCRIBE_CLASS(ModificatorsDebugger, (), (), (), ())

private:
    std::vector<DebugInfo> modificatorsOnUnitDebugInfo;
};

}  // namespace Combat
#endif
