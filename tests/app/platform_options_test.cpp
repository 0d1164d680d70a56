/*
 * Feeds single platform flags to App::ParsePlatformOption and checks the outcome: Taken, NotMine,
 * or Bad with a text that names the flag. Parse builds the argv for one call, while the caller
 * owns the options and the error text, so several calls in a row fill one record. The last test
 * does no parsing: it fills the record by hand, hands it to App::ApplyPlatformOptions and reads
 * the effect back from Engine::Screen.
 */
#include "app/platform_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/device/screen.hpp"

namespace {

// The arguments come by value because argv points into the strings' own buffers, which must stay
// alive and writable until the parser returns. The index starts at 0, on the flag itself, as no
// program name stands in front.
App::OptionParse Parse(std::vector<std::string> args, App::PlatformOptions& options, std::string& error) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    int i = 0;
    return App::ParsePlatformOption(static_cast<int>(argv.size()), argv.data(), i, options, error);
}

TEST(PlatformOptions, ReadsTheDeviceInputAndAudioFlags) {
    App::PlatformOptions options;
    std::string error;
    EXPECT_FALSE(options.audioChosen);
    EXPECT_EQ(Parse({"--memory-mb", "3073"}, options, error), App::OptionParse::Taken);
    EXPECT_EQ(Parse({"--device-model", "iPhone 12"}, options, error), App::OptionParse::Taken);
    EXPECT_EQ(Parse({"--input", "taps.txt"}, options, error), App::OptionParse::Taken);
    EXPECT_EQ(Parse({"--audio", "device"}, options, error), App::OptionParse::Taken);
    EXPECT_EQ(Parse({"--frames", "10"}, options, error), App::OptionParse::NotMine);
    EXPECT_EQ(options.memoryMb, 3073);
    EXPECT_EQ(options.deviceModel, "iPhone 12");
    EXPECT_EQ(options.inputFile, "taps.txt");
    EXPECT_TRUE(options.audioDevice);
    EXPECT_TRUE(options.audioChosen);  // a window then keeps the choice
    EXPECT_EQ(Parse({"--screen", "1536x2048"}, options, error), App::OptionParse::Taken);
    EXPECT_EQ(Parse({"--safe-area", "0,80,1536,1900"}, options, error), App::OptionParse::Taken);
    EXPECT_EQ(options.screen, std::make_pair(1536, 2048));
    EXPECT_EQ(options.safeArea, (Engine::UI::Rect{0, 80, 1536, 1900}));
}

TEST(PlatformOptions, AMalformedValueNamesTheFlag) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--memory-mb", "3GB"}, "--memory-mb needs a whole number"},
        {{"--memory-mb", "0"}, "--memory-mb needs a whole number"},
        {{"--memory-mb", "-5"}, "--memory-mb needs a whole number"},
        {{"--memory-mb", "99999999999"}, "--memory-mb needs a whole number"},
        {{"--memory-mb"}, "--memory-mb needs a value"},
        {{"--device-model", ""}, "--device-model needs a model name"},
        {{"--input", ""}, "--input needs a file"},
        {{"--audio", "loud"}, "--audio is headless or device"},
        {{"--screen", "1080"}, "--screen needs a size"},
        {{"--screen", "0x1920"}, "--screen needs a size"},
        {{"--screen", "1080x1920x3"}, "--screen needs a size"},
        {{"--safe-area", "0,80,1080"}, "--safe-area needs x,y,width,height"},
        {{"--safe-area", "0,80,-1,1760"}, "--safe-area needs x,y,width,height"},
        {{"--safe-area", "a,b,c,d"}, "--safe-area needs x,y,width,height"},
    };
    for (const Case& c : cases) {
        // A new record and error text for each row, so a message left by one row cannot satisfy
        // the next.
        App::PlatformOptions options;
        std::string error;
        EXPECT_EQ(Parse(c.args, options, error), App::OptionParse::Bad) << c.args[0];
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace

namespace {

class PlatformOptionsApplied : public Testing::PlatformTest {};

TEST_F(PlatformOptionsApplied, TheScreenComesBeforeItsSafeArea) {
    App::PlatformOptions options;
    options.screen = std::make_pair(1536, 2048);
    // The area starts at y 80 on a screen 2048 high, so its height is cut from 2000 to 2048 - 80 =
    // 1968, with one warning. The cut is measured against the screen size from the same options,
    // which therefore has to be set first.
    options.safeArea = Engine::UI::Rect{0, 80, 1536, 2000};  // past the top: clamped
    App::ApplyPlatformOptions(options);
    EXPECT_EQ(Engine::Screen::width(), 1536);
    EXPECT_EQ(Engine::Screen::safeArea(), (Engine::UI::Rect{0, 80, 1536, 1968}));
    EXPECT_EQ(CountLogs(Engine::LogType::Warning), 1);
}

}  // namespace
