// The game executable: plays in a window, or headless for tests and tools.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Managers/LogsManager.h"
#include "Platform/Application.h"
#include "Platform/Backend.h"
#include "Platform/Backends/Headless/HeadlessBackends.h"
#include "Platform/KeyValueStore.h"
#include "Platform/Log.h"
#include "Platform/PlayScript/PlayScript.h"
#include "Platform/Random.h"
#include "Platform/SceneManager.h"
#include "Platform/World.h"
#include "ScriptCommands/GameScriptCommands.h"
#include "Prefabs/GameScenes.h"
#include "Utils/Constants.h"
#ifdef HEXHOLD_HAS_GL
#include "Platform/Backends/Gl/GlBackend.h"
#endif

namespace {

struct CommandLine {
    bool headless = false;
    int frames = -1;
    float dt = 1.0f / 60.0f;
    std::string script, saveDir, screenshot, logFile;
    bool seedSet = false;
    unsigned seed = 0;
    bool autoplay = false;
    bool autoplayIdle = false;
    int autoplayLevels = 1;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: hexhold [--headless] [--frames N] [--dt S] [--script FILE] [--seed N]\n"
                 "               [--save-dir DIR] [--screenshot FILE] [--log FILE]\n"
                 "               [--autoplay [--autoplay-idle] [--autoplay-levels N]]\n");
}

bool Parse(int argc, char** argv, CommandLine& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "hexhold: %s needs a value\n", arg.c_str());
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        try {
            if (arg == "--headless") {
                out.headless = true;
            } else if (arg == "--frames") {
                if (!value(v)) return false;
                out.frames = std::stoi(v);
            } else if (arg == "--dt") {
                if (!value(v)) return false;
                out.dt = std::stof(v);
                if (!(out.dt > 0.0f)) throw std::invalid_argument("dt");
            } else if (arg == "--seed") {
                if (!value(v)) return false;
                out.seed = static_cast<unsigned>(std::stoul(v));
                out.seedSet = true;
            } else if (arg == "--script") {
                if (!value(out.script)) return false;
            } else if (arg == "--save-dir") {
                if (!value(out.saveDir)) return false;
            } else if (arg == "--screenshot") {
                if (!value(out.screenshot)) return false;
            } else if (arg == "--log") {
                if (!value(out.logFile)) return false;
            } else if (arg == "--autoplay") {
                out.autoplay = true;
            } else if (arg == "--autoplay-idle") {
                out.autoplay = out.autoplayIdle = true;
            } else if (arg == "--autoplay-levels") {
                if (!value(v)) return false;
                size_t used = 0;
                out.autoplayLevels = std::stoi(v, &used);
                if (used != v.size() || out.autoplayLevels < 1) throw std::invalid_argument("levels");
                out.autoplay = true;
            } else if (arg == "--help" || arg == "-h") {
                Usage();
                std::exit(0);
            } else {
                std::fprintf(stderr, "hexhold: unknown option %s\n", arg.c_str());
                return false;
            }
        } catch (const std::exception&) {
            std::fprintf(stderr, "hexhold: bad value \"%s\" for %s\n", v.c_str(), arg.c_str());
            return false;
        }
    }
    if (out.autoplay && !out.script.empty()) {
        std::fprintf(stderr, "hexhold: --autoplay plays by itself; it does not take a --script\n");
        return false;
    }
    return true;
}

std::string DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::string(xdg) + "/hexhold";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share/hexhold";
    return "hexhold-save";
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    if (!Parse(argc, argv, cl)) {
        Usage();
        return 2;
    }
    Platform::Log::SetEcho(true);
    if (!cl.logFile.empty() && !Platform::Log::SetFile(cl.logFile)) {
        std::fprintf(stderr, "hexhold: cannot write the log file %s\n", cl.logFile.c_str());
        return 2;
    }
    Hexhold::LogsManager::AnalyticsPreInitialization();
    if (cl.seedSet) Platform::Random::InitState(cl.seed);

    Platform::KeyValueStore store;
    store.Open(cl.saveDir.empty() ? DefaultSaveDir() : cl.saveDir);  // an unreadable store is kept aside and reported
    Platform::KeyValueStore::SetInstance(&store);

    std::unique_ptr<Platform::PlayScript> script;
    if (cl.autoplay) {
        // The autoplay player is a play script of one command, on the scripts' input feed.
        Hexhold::RegisterGameScriptCommands();
        script = std::make_unique<Platform::PlayScript>();
        std::string error;
        const std::string command = std::string("autoplay ") + (cl.autoplayIdle ? "idle " : "plain ") +
                                    std::to_string(cl.autoplayLevels);
        if (!script->LoadText(command, "--autoplay", error)) {
            Platform::Log::Error(error);
            return 2;
        }
    } else if (!cl.script.empty()) {
        Hexhold::RegisterGameScriptCommands();  // before the script is read, which checks every command
        script = std::make_unique<Platform::PlayScript>();
        std::string error;
        if (!script->LoadFile(cl.script, error)) {
            Platform::Log::Error("SCRIPT FAILED: " + error);
            return 1;
        }
    }

    std::unique_ptr<Platform::VideoBackend> video;
    std::unique_ptr<Platform::AudioBackend> audio = std::make_unique<Platform::NullAudioBackend>();
    if (!cl.headless) {
#ifdef HEXHOLD_HAS_GL
        std::string error;
        video = Platform::CreateGlVideoBackend(540, 960, &error);
        if (!video) {
            Platform::Log::Error("Cannot open the game window: " + error + " (use --headless to play without one)");
            return 1;
        }
        audio = Platform::CreateAlAudioBackend();  // without a device the game is silent
#else
        Platform::Log::Error("This build has no window backend; run with --headless.");
        return 1;
#endif
    } else {
        video = std::make_unique<Platform::HeadlessVideoBackend>();
        if (!cl.screenshot.empty()) Platform::Log::Warning("--screenshot needs a window; ignored with --headless.");
    }

    int exitCode = 0;
    {
        Platform::World world;
        Hexhold::RegisterScenes();
        world.Scenes().LoadScene(Hexhold::Constants::FirstInitScene);
        Platform::Application::Settings settings;
        settings.headless = cl.headless;
        settings.frames = cl.frames;
        settings.fixedStep = cl.dt;
        exitCode = Platform::Application::Run(world, video.get(), script.get(), settings);
        if (!cl.headless && !cl.screenshot.empty() && !video->SaveScreenshot(cl.screenshot)) {
            Platform::Log::Error("Cannot write the screenshot " + cl.screenshot);
            exitCode = exitCode == 0 ? 1 : exitCode;
        }
    }
    store.Save();
    Platform::KeyValueStore::SetInstance(nullptr);
    Platform::Log::CloseFile();
    return exitCode;
}
