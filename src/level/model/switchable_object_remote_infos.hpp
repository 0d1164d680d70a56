#pragma once
// The remote overrides that only switch one placed object of a level on or
// off, each matched by the object's save key: teleport points, blackout
// rooms, notes, survivor units and destructible level objects. A record
// that omits isActive switches its object off.
#include <boost/describe/class.hpp>
#include <string>

namespace Level {

struct TeleportPointRemoteInfo {
    std::string id;
    bool isActive = false;
};
BOOST_DESCRIBE_STRUCT(TeleportPointRemoteInfo, (), (id, isActive))

struct BlackoutRemoteInfo {
    std::string id;
    bool isActive = false;
};
BOOST_DESCRIBE_STRUCT(BlackoutRemoteInfo, (), (id, isActive))

struct NoteObjectRemoteInfo {
    std::string id;
    bool isActive = false;
};
BOOST_DESCRIBE_STRUCT(NoteObjectRemoteInfo, (), (id, isActive))

struct SurvivorRemoteInfo {
    std::string id;
    bool isActive = false;
};
BOOST_DESCRIBE_STRUCT(SurvivorRemoteInfo, (), (id, isActive))

struct LevelObjectsRemoteInfo {
    std::string id;
    bool isActive = false;
};
BOOST_DESCRIBE_STRUCT(LevelObjectsRemoteInfo, (), (id, isActive))

}  // namespace Level
