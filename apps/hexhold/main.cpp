// The game executable: plays in a window, or headless for tests and tools.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "DebugConsole/OstrelDebugger.h"
#include "Managers/LogsManager.h"
#include "Platform/AnalyticsFile.h"
#include "Platform/Application.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Backend.h"
#include "Platform/Backends/Headless/HeadlessBackends.h"
#include "Platform/KeyValueStore.h"
#include "Platform/Log.h"
#include "Platform/NumberText.h"
#include "Platform/PlayScript/PlayScript.h"
#include "Platform/Random.h"
#include "Platform/Resources.h"
#include "Platform/SceneManager.h"
#include "Platform/Services.h"
#include "Platform/World.h"
#include "Prefabs/GameScenes.h"
#include "ScriptCommands/GameScriptCommands.h"
#include "Utils/Constants.h"
#include "Views/UI/PublisherCards.h"
#ifdef HEXHOLD_HAS_GL
#include "Platform/Backends/Gl/GlBackend.h"
#endif

namespace {

// Parse writes straight into these fields, so the defaults stand for the options that were not
// given and a repeated option keeps its last value. After a failed parse the struct may be half
// filled; main leaves without using it.
struct CommandLine {
    bool headless = false;
    // Stays -1 when --frames is absent. Parse refuses negative counts, so a given count, 0
    // included, can be told from none.
    int frames = -1;
    float dt = 1.0f / 60.0f;
    std::string script, saveDir, screenshot, logFile, assets;
    // Needed because 0 is a seed like the others: without this flag, --seed 0 would look the same
    // as no --seed.
    bool seedSet = false;
    unsigned seed = 0;
    bool autoplay = false;
    bool autoplayIdle = false;
    int autoplayLevels = 1;
    bool noAds = false;
    bool debugConsole = false;
    int windowWidth = 0, windowHeight = 0;  // 0: the largest portrait window the screen holds
};

void Usage() {
    std::fprintf(stderr,
                 "usage: hexhold [--headless] [--frames N] [--dt S] [--script FILE] [--seed N]\n"
                 "               [--save-dir DIR] [--screenshot FILE] [--log FILE] [--assets DIR] [--window WxH]\n"
                 "               [--autoplay [--autoplay-idle] [--autoplay-levels N]] [--no-ads]\n"
                 "               [--debug-console]\n");
}

// Stops at the first bad argument with a message on stderr and returns false; main then prints the
// usage and exits with 2. Options may come in any order, so a rule that joins two of them has to
// wait until the loop is done.
bool Parse(int argc, char** argv, CommandLine& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument whatever it looks like and moves the loop past it, so it is not
        // read again as an option: in "--log --headless" the log file is named "--headless" and
        // the window still opens.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "hexhold: %s needs a value\n", arg.c_str());
                return false;
            }
            into = argv[++i];
            return true;
        };
        // A number must be all there and sane: a negative frame count once meant "no limit".
        auto bad = [&](const std::string& v, const char* expected) {
            std::fprintf(stderr, "hexhold: bad value \"%s\" for %s: expected %s\n", v.c_str(), arg.c_str(), expected);
            return false;
        };
        // A file option given a directory would fail only at the end of the run, or not at all.
        auto file = [&](std::string& into) {
            if (!value(into)) return false;
            std::error_code ec;
            // The error_code overload does not throw. A path that does not exist yet is not a
            // directory and passes, as a log or a screenshot still to be created must; whether the
            // file can be opened shows when it is used.
            if (std::filesystem::is_directory(into, ec)) return bad(into, "a file, not a directory");
            return true;
        };
        std::string v;
        long long number = 0;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!Platform::ParseInt(v, out.frames) || out.frames < 0)
                return bad(v, "a whole number of frames, 0 or more");
        } else if (arg == "--dt") {
            if (!value(v)) return false;
            // Written as !(dt > 0), the test would refuse NaN as well, since comparisons with NaN
            // are false.
            if (!Platform::ParseFiniteFloat(v, out.dt) || !(out.dt > 0.0f) || out.dt > 1.0f)
                return bad(v, "a step in seconds above 0 and at most 1");
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            // Read in 64 bits because the seed's range goes beyond that of int: 4294967295 passes,
            // while -1 and 4294967296 are refused here, before the cast below could wrap them into
            // some other seed.
            if (!Platform::ParseInt64(v, number) || number < 0 || number > std::numeric_limits<unsigned>::max())
                return bad(v, "a whole number from 0 to 4294967295");
            out.seed = static_cast<unsigned>(number);
            out.seedSet = true;
        } else if (arg == "--script") {
            if (!file(out.script)) return false;
        } else if (arg == "--save-dir") {
            if (!value(out.saveDir)) return false;
        } else if (arg == "--screenshot") {
            if (!file(out.screenshot)) return false;
        } else if (arg == "--log") {
            if (!file(out.logFile)) return false;
        } else if (arg == "--assets") {
            if (!value(out.assets)) return false;
            std::error_code ec;
            if (!std::filesystem::is_directory(out.assets, ec)) return bad(out.assets, "a folder of assets");
        } else if (arg == "--window") {
            if (!value(v)) return false;
            const size_t x = v.find('x');
            // "1280x720" splits at index 4 into "1280" and "720". The split is at the first x, so
            // further text stays in the height part for ParseInt to judge. Zero is refused, which
            // keeps 0 in these fields meaning that no --window was given.
            if (x == std::string::npos || !Platform::ParseInt(v.substr(0, x), out.windowWidth) ||
                !Platform::ParseInt(v.substr(x + 1), out.windowHeight) || out.windowWidth < 1 || out.windowHeight < 1 ||
                out.windowWidth > 16384 || out.windowHeight > 16384)
                return bad(v, "a window size WIDTHxHEIGHT in pixels, each from 1 to 16384");
        } else if (arg == "--autoplay") {
            out.autoplay = true;
        } else if (arg == "--autoplay-idle") {
            // This option and --autoplay-levels switch autoplay on themselves, so neither needs
            // --autoplay beside it.
            out.autoplay = out.autoplayIdle = true;
        } else if (arg == "--autoplay-levels") {
            if (!value(v)) return false;
            if (!Platform::ParseInt(v, out.autoplayLevels) || out.autoplayLevels < 1)
                return bad(v, "a whole number of levels, 1 or more");
            out.autoplay = true;
        } else if (arg == "--no-ads") {
            out.noAds = true;
        } else if (arg == "--debug-console") {
            out.debugConsole = true;
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            // Ends the process from inside the parser with success, before main has opened a log
            // or the store. Arguments after --help are not looked at, but a bad one before it has
            // already failed.
            std::exit(0);
        } else {
            std::fprintf(stderr, "hexhold: unknown option %s\n", arg.c_str());
            return false;
        }
    }
    // Both would have to fill the one PlayScript that main creates.
    if (out.autoplay && !out.script.empty()) {
        std::fprintf(stderr, "hexhold: --autoplay plays by itself; it does not take a --script\n");
        return false;
    }
    return true;
}

// Tries XDG_DATA_HOME, then HOME, then a folder relative to the working directory. A variable that
// is set but empty counts as unset; otherwise an empty XDG_DATA_HOME would give "/hexhold" at the
// root of the file system. HOME=/home/user gives "/home/user/.local/share/hexhold".
std::string DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::string(xdg) + "/hexhold";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share/hexhold";
    return "hexhold-save";
}

}  // namespace

// Returns 2 for arguments that cannot be used (options, log file, script), 1 when there is no
// window to play in or the screenshot fails after a good run, and otherwise the code of
// Application::Run.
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
    if (!cl.assets.empty()) Platform::Resources::SetRoot(cl.assets);
    // Seeded before the script, the world and the scenes exist, so whatever they draw from this
    // generator starts from the given state.
    if (cl.seedSet) Platform::Random::InitState(cl.seed);

    Platform::KeyValueStore store;
    const std::string saveDir = cl.saveDir.empty() ? DefaultSaveDir() : cl.saveDir;
    store.Open(saveDir);  // an unreadable store is kept aside and reported

    std::unique_ptr<Platform::PlayScript> script;
    if (cl.autoplay || !cl.script.empty()) {
        Hexhold::RegisterGameScriptCommands();  // before the script is read, which checks every command
        script = std::make_unique<Platform::PlayScript>();
        std::string error;
        // The autoplay player is a play script of one command, on the scripts' input feed.
        const bool loaded = cl.autoplay
                                ? script->LoadText(std::string("autoplay ") + (cl.autoplayIdle ? "idle " : "plain ") +
                                                       std::to_string(cl.autoplayLevels),
                                                   "--autoplay", error)
                                : script->LoadFile(cl.script, error);
        if (!loaded) {
            // A script that cannot be run is a wrong argument, not a failed check.
            Platform::Log::Error(cl.autoplay ? error : "Script refused: " + error);
            return 2;
        }
    }

    std::unique_ptr<Platform::VideoBackend> video;
    // The null backend serves headless runs; a windowed run replaces it below. The world gets a
    // bare pointer to it, so this owner is declared outside the world's block and outlives it.
    std::unique_ptr<Platform::AudioBackend> audio = std::make_unique<Platform::NullAudioBackend>();
    if (!cl.headless) {
#ifdef HEXHOLD_HAS_GL
        std::string error;
        video = Platform::CreateGlVideoBackend(cl.windowWidth, cl.windowHeight, &error);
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

    // The publisher here is local: events go to a file beside the save, adverts and the rate
    // prompt are the game's own stand-in cards (off with --no-ads).
    Platform::AnalyticsFile::Settings analyticsSettings;
    analyticsSettings.path = saveDir + "/analytics.jsonl";
    Platform::AnalyticsFile analytics(analyticsSettings);
    // The event hook holds a reference to the local analytics object, so the hooks must be cleared
    // before main returns. With --no-ads the advert and rating hooks are empty functions, while
    // events are still recorded.
    Platform::Publisher::SetSdk({
        .trackEvent = [&analytics](
                          const std::string& name,
                          const Platform::Publisher::Parameters& arguments) { analytics.Append(name, arguments); },
        .showInterstitial =
            cl.noAds ? nullptr : std::function<void(const std::string&)>(&Hexhold::PublisherCards::ShowAdvert),
        .requestRateApp = cl.noAds ? nullptr : std::function<void()>(&Hexhold::PublisherCards::ShowRatePrompt),
    });

    Hexhold::OstrelDebugger::OpenAtStart = cl.debugConsole;

    int exitCode = 0;
    {
        // The inner block destroys the world while the store, the backends, the script and the
        // publisher hooks still exist, so its teardown can still reach them. Moving the world out
        // of the block would let it outlive the hooks and the final save.
        Platform::World world;
        world.UseStore(&store);
        Platform::AudioSystem::Of(world).SetBackend(audio.get());
        // Scenes are registered before the first one is asked for.
        Hexhold::RegisterScenes();
        world.Scenes().LoadScene(Hexhold::Constants::FirstInitScene);
        Platform::Application::Settings settings;
        settings.headless = cl.headless;
        settings.frames = cl.frames;
        settings.fixedStep = cl.dt;
        // The script pointer is null when neither --script nor --autoplay was given; main keeps
        // ownership of it and of the video backend.
        exitCode = Platform::Application::Run(world, video.get(), script.get(), settings);
        // Taken after the run but before the world is destroyed. A failed write turns a result of
        // 0 into 1 and leaves another code as it is, so a run that ended with 3 still returns 3.
        if (!cl.headless && !cl.screenshot.empty() && !video->SaveScreenshot(cl.screenshot)) {
            Platform::Log::Error("Cannot write the screenshot " + cl.screenshot);
            exitCode = exitCode == 0 ? 1 : exitCode;
        }
    }
    // The order matters: the hooks go first so that no later event reaches the analytics object
    // through them, then the events and the save are written out, and the log closes last so that
    // it can still take messages from those steps.
    Platform::Publisher::SetSdk({});
    analytics.Flush();
    store.Save();
    Platform::Log::CloseFile();
    return exitCode;
}
