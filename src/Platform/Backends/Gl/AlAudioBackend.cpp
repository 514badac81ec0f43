/*
 * Opens the default sound device and makes a context on it current for the object's lifetime.
 */
#include "Platform/Backends/Gl/AlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <string>

#include "Platform/Log.h"

namespace Platform {

AlAudioBackend::AlAudioBackend() {
    ALCdevice* openedDevice = alcOpenDevice(nullptr);
    if (!openedDevice) {
        Log::Warning("Audio: no sound device opened; the game is silent");
        return;
    }
    ALCcontext* openedContext = alcCreateContext(openedDevice, nullptr);
    if (!openedContext || alcMakeContextCurrent(openedContext) != ALC_TRUE) {
        Log::Warning("Audio: the sound device gave no context; the game is silent");
        if (openedContext) alcDestroyContext(openedContext);
        alcCloseDevice(openedDevice);
        return;
    }
    // The members are set only once both steps have succeeded, so the failure paths above release
    // their own handles and the destructor finds null.
    device = openedDevice;
    context = openedContext;
    const ALCchar* name = alcGetString(openedDevice, ALC_DEVICE_SPECIFIER);
    Log::Info(std::string("Audio: ") + (name ? name : "default device"));
}

AlAudioBackend::~AlAudioBackend() {
    if (context) {
        // A context must not be current while it is destroyed, and the device can close only after
        // its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context));
    }
    if (device) alcCloseDevice(static_cast<ALCdevice*>(device));
}

}  // namespace Platform
