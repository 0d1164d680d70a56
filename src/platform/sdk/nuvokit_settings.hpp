#pragma once
// NuvoKitSettings: how the SDK stand-in behaves. The real SDK decides these
// with its servers and its ad mediation; here they are settings, which tests
// and the runner change through NuvoKitSdk::Settings() (read at the moment
// they matter: the delay at init, an ad's close when it is shown).
#include <cstdint>
#include <string>

namespace NuvoKit {

struct NuvoKitSettings {
    // The SDK's runtime version text. The build version and the save
    // migration's version digits start with it, so it keeps three parts
    // above every version the saves know.
    std::string runtimeVersion = "1.7.0";
    // The segment number of the remote configuration the servers deliver.
    std::int32_t remoteSegment = 0;

    // Frames from init until the SDK reports itself initialised and its
    // remote configuration becomes the current one; 0 does it inside init.
    int initializeDelayFrames = 3;

    // Seconds of real time a simulated ad stays open before it closes; it
    // closes at the first frame at or after that time (0: the next frame).
    float adCloseSeconds = 1.0f;
    // What a closed rewarded ad reports: watched to the end or not.
    bool rewardedResult = true;
    // Whether an ad is ready to show. An ad asked for while none is ready
    // closes at the next frame, unrewarded.
    bool isRewardedAvailable = true;
    bool isInterstitialAvailable = true;

    // The answer to "do the privacy-consent rules apply to this player";
    // none until the SDK is initialised, whatever this holds.
    bool gdprApplies = false;
    // What the SDK's rate-app popup answers.
    bool rateAppPopupResult = true;

    // The remote configuration's defaults, a content-relative JSON file.
    std::string remoteDefaultsPath = "remote/defaults.json";
    // Beside the save data (Engine::DataDirectory): a JSON object whose
    // values override the defaults key by key.
    std::string overrideFileName = "nuvokit_remote_config.json";
    // Beside the save data: one JSON line per recorded call.
    std::string eventsFileName = "nuvokit_events.jsonl";
};

}  // namespace NuvoKit
