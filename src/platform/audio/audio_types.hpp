#pragma once
// Registers the audio content types of the platform ("Engine.AudioClip",
// "Engine.AudioMixerGroup", "Engine.AudioSource").
namespace Engine {
void RegisterAudioTypes();
}
