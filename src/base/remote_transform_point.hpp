#pragma once
// RemoteTransformPoint: a named point of the base level, which the remote
// configuration can move. While enabled its transform answers its name in
// BaseTransformPoints (what a BaseTransformPointLink of that name finds).
#include <boost/describe/class.hpp>
#include <string>

#include "platform/object/behaviour.hpp"

namespace Base {

class RemoteTransformPoint : public Engine::Behaviour {
public:
    std::string pointName;

    BOOST_DESCRIBE_CLASS(RemoteTransformPoint, (), (pointName), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The name registered, kept so a renamed point leaves under its old one.
    std::string registeredName_;
    bool registered_ = false;
};

}  // namespace Base
