#pragma once
// BunkerRemoteSettings: the switch of the bunker's door code
// ("bunker_remote_settings"); false turns the whole code mechanism off.
//
// It reads its own remote text: the engine JSON form, against a default
// record with the code available.
#include <boost/describe/class.hpp>
#include <string>

#include "persistence/records/i_nuvokit_text_custom_parser.hpp"

namespace Base {

class BunkerRemoteSettings : public NuvoKit::INuvoKitTextCustomParser {
public:
    bool isCodeAvailable = true;

    std::string GetTextValue() override;
    void CreateObject(const std::string& value) override;

    BOOST_DESCRIBE_CLASS(BunkerRemoteSettings, (), (isCodeAvailable), (), ())
};

}  // namespace Base
