// The developer commands in a build without the developer tools: a script
// line naming one is an error of its line that says the command exists only
// in developer builds, not an unknown pointer action.
#include "app/console_commands.hpp"

#include <gtest/gtest.h>

#include <string>

#include "fixtures/platform_test.hpp"
#include "platform/input/input_script.hpp"

namespace Testing {
namespace {

class DeveloperOnlyCommandsTest : public PlatformTest {};

TEST_F(DeveloperOnlyCommandsTest, ALineNamingADeveloperCommandSaysItExistsOnlyInDeveloperBuilds) {
    Game::RegisterDeveloperOnlyCommands();
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"1.0 tap 10 20\n4 load-scene Map Hint\n",
         "play.txt:2: the command load-scene exists only in developer builds"},
        {"6 share-logs\n", "play.txt:1: the command share-logs exists only in developer builds"},
        {"4 show-template windows/SampleItemsWindow\n",
         "play.txt:1: the command show-template exists only in developer builds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            Engine::InputScript::Parse(c.line, "play.txt");
            ADD_FAILURE() << "the line was taken";
        } catch (const Engine::InputScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Testing
