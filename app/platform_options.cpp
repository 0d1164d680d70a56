#include "app/platform_options.hpp"

#include <charconv>
#include <string_view>

#include "platform/audio/audio.hpp"
#include "platform/device/system_info.hpp"
#include "platform/input/input_script.hpp"

namespace App {

OptionParse ParsePlatformOption(int argc, char** argv, int& i, PlatformOptions& options, std::string& error) {
    std::string_view flag = argv[i];
    if (flag != "--memory-mb" && flag != "--device-model" && flag != "--input" && flag != "--audio")
        return OptionParse::NotMine;
    if (i + 1 >= argc) {
        error = std::string(flag) + " needs a value";
        return OptionParse::Bad;
    }
    std::string_view value = argv[++i];
    if (flag == "--memory-mb") {
        int megabytes = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), megabytes);
        if (ec != std::errc() || end != value.data() + value.size() || megabytes < 1) {
            error = "--memory-mb needs a whole number of megabytes of 1 or more, not \"" + std::string(value) + "\"";
            return OptionParse::Bad;
        }
        options.memoryMb = megabytes;
    } else if (flag == "--device-model") {
        if (value.empty()) {
            error = "--device-model needs a model name";
            return OptionParse::Bad;
        }
        options.deviceModel = std::string(value);
    } else if (flag == "--input") {
        if (value.empty()) {
            error = "--input needs a file";
            return OptionParse::Bad;
        }
        options.inputFile = std::string(value);
    } else {
        if (value != "headless" && value != "device") {
            error = "--audio is headless or device, not \"" + std::string(value) + "\"";
            return OptionParse::Bad;
        }
        options.audioDevice = value == "device";
    }
    return OptionParse::Taken;
}

const char* PlatformOptionsUsage() {
    return "  [--memory-mb N] [--device-model TEXT] [--input FILE] [--audio headless|device]\n"
           "  --memory-mb and --device-model stand for the device's facts; --input plays timed pointer\n"
           "  events (lines such as \"0.5 tap 540 960\"); --audio device plays sound on the audio device\n";
}

void ApplyPlatformOptions(const PlatformOptions& options) {
    if (options.memoryMb) Engine::SystemInfo::SetSystemMemorySize(*options.memoryMb);
    if (options.deviceModel) Engine::SystemInfo::SetDeviceModel(*options.deviceModel);
    if (!options.inputFile.empty()) Engine::InputScript::Play(Engine::InputScript::Load(options.inputFile));
    if (options.audioDevice) Engine::Audio::UseDevice();
}

}  // namespace App
