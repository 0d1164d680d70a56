/*
 * Drops messages or hands them to the engine log with their severity, as HF_RELEASE_BUILD decides
 * at compile time.
 */
#include "core/logging/custom_debug.hpp"

#include "platform/log/log.hpp"

namespace FyrnCommon::FyrnApplication::Debug {

#ifdef HF_RELEASE_BUILD
void CustomDebug::Log(std::string_view) {}
void CustomDebug::LogWarning(std::string_view) {}
void CustomDebug::LogError(std::string_view) {}
// The header's templates test this before formatting a value, so it must stay true wherever the
// writers are empty.
bool CustomDebug::IsReleaseBuild() { return true; }
#else
void CustomDebug::Log(std::string_view message) { Engine::Log::Write(Engine::LogType::Log, message); }
void CustomDebug::LogWarning(std::string_view message) { Engine::Log::Write(Engine::LogType::Warning, message); }
void CustomDebug::LogError(std::string_view message) { Engine::Log::Write(Engine::LogType::Error, message); }
bool CustomDebug::IsReleaseBuild() { return false; }
#endif

}  // namespace FyrnCommon::FyrnApplication::Debug
