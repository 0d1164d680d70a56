/*
 * Keeps a test-side configuration record in step with the one the SDK serves. Each setter walks
 * the reflected fields for one whose name and type both fit the key, then publishes the whole
 * record again. Tests that change the config member directly have to call Publish themselves.
 */
#pragma once
// A fixture for the remote configuration: the SDK holds a record the test
// writes key by key.
#include <string>

#include "fixtures/platform_test.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/sdk/nuvokit_game_config.hpp"
#include "platform/serialization/reflection.hpp"

namespace Testing {

class RemoteConfigTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Both calls act on static state, which would otherwise carry over from the test before.
        Publish();
        Persistence::AbTestController::Dispose();
    }

    // Sets a text key of the record the SDK holds.
    void SetText(const std::string& key, const std::string& text) {
        bool found = false;
        Engine::ForEachField(config, [&](const char* name, auto& field, Engine::FieldAccess) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::string>) {
                if (key == name) {
                    field = text;
                    found = true;
                }
            }
        });
        // A key of the other type is not found either. The assertion leaves only this helper:
        // Publish is skipped, but the calling test runs on.
        ASSERT_TRUE(found) << key;
        Publish();
    }

    void SetInt(const std::string& key, int value) {
        bool found = false;
        Engine::ForEachField(config, [&](const char* name, auto& field, Engine::FieldAccess) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::int32_t>) {
                if (key == name) {
                    field = value;
                    found = true;
                }
            }
        });
        ASSERT_TRUE(found) << key;
        Publish();
    }

    void Publish() { NuvoKit::NuvoKitSdk::SetGameConfig(config); }

    int ErrorLines() const { return CountLogsContaining(" have error json info "); }

    NuvoKit::NuvoKitGameConfig config;
};

}  // namespace Testing
