#pragma once
#include <functional>
#include <string>

namespace Platform {

class World;
class VideoBackend;
class PlayScript;

// Runs the frame loop of a world: headless on a fixed step, or windowed on the window's clock.
class Application {
public:
    struct Settings {
        bool headless = false;
        int frames = -1;  // stop after this many frames (-1: until quit)
        float fixedStep = 1.0f / 60.0f;
        float maxStep = 0.1f;  // the window clock's clamp
    };

    // Stops the run with exit code 1 after logging `message` as an error.
    static void Fail(const std::string& message);
    static void RequestQuit(int exitCode = 0);
    static bool QuitRequested();
    static int ExitCode();
    static void ResetQuit();
    // The name the game presents itself by (window title, loading screen).
    static const char* ProductName();

    // Returns the exit code. `video` may be null (headless); `script` may be null.
    static int Run(World& world, VideoBackend* video, PlayScript* script, const Settings& settings);
};

}  // namespace Platform
