#pragma once
// BunkerSavedData: the bunker door code and its radio message
// ("bunker_save_key").
#include <boost/describe/class.hpp>
#include <string>

namespace Base {

struct BunkerSavedData {
    // The location's refresh period ran out and the code was renewed.
    bool isLocationReadyToRefresh = false;
    std::string currentBunkerCode;
    // The radio message carrying the current code.
    std::string currentRadioTextKey;
    bool wasRadioMessageViewed = false;
    bool isCodeGenerationActivated = false;
};
BOOST_DESCRIBE_STRUCT(BunkerSavedData, (),
                      (isLocationReadyToRefresh, currentBunkerCode, currentRadioTextKey, wasRadioMessageViewed,
                       isCodeGenerationActivated))

}  // namespace Base
