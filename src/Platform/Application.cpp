/*
 * Steps a world frame by frame until something ends the run, then returns the exit code. Run packs
 * one frame into a closure and lets the video backend call it, or loops over it itself when there
 * is no backend. The quit flag and exit code are shared by the whole process: a request made
 * during a frame ends the run with that frame, and a later Run stops before its first step unless
 * ResetQuit is called in between.
 */
#include "Platform/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "Platform/Backend.h"
#include "Platform/Log.h"
#include "Platform/PlayScript/PlayScript.h"
#include "Platform/Time.h"
#include "Platform/World.h"

namespace Platform {

namespace {
bool quitRequested = false;
int exitCode = 0;
}  // namespace

void Application::Fail(const std::string& message) {
    Log::Error(message);
    // A failure overrides a requested code of 0 but keeps an earlier nonzero one: after
    // RequestQuit(3) the code stays 3, after RequestQuit(0) it becomes 1.
    if (!quitRequested || exitCode == 0) exitCode = 1;
    quitRequested = true;
}

void Application::RequestQuit(int code) {
    if (!quitRequested) exitCode = code;
    quitRequested = true;
}

bool Application::QuitRequested() { return quitRequested; }
int Application::ExitCode() { return exitCode; }
const char* Application::ProductName() { return "Hexhold"; }
void Application::ResetQuit() {
    quitRequested = false;
    exitCode = 0;
}

int Application::Run(World& world, VideoBackend* video, PlayScript* script, const Settings& settings) {
    const bool windowed = video != nullptr && !video->IsHeadless();
    const double start = video != nullptr ? video->Now() : 0.0;
    double last = start;
    int frame = 0;
    // One frame; false once the run is over.
    auto step = [&]() {
        if (quitRequested) return false;
        if (video != nullptr && !video->PollEvents()) return false;
        float dt = settings.fixedStep;
        double realtime = -1.0;
        if (windowed) {
            const double now = video->Now();
            // A stall moves the world by at most maxStep: with 0.1, a gap of 2 seconds steps 0.1,
            // while realtime below still counts the full 2.
            dt = static_cast<float>(std::clamp(now - last, 0.0, static_cast<double>(settings.maxStep)));
            last = now;
            realtime = now - start;
        }
        if (script != nullptr) {
            script->BeforeFrame(dt);
            if (script->Failed()) {
                Fail("SCRIPT FAILED: " + script->Failure());
                return false;
            }
            if (script->Finished()) return false;
        }
        world.Step(dt, realtime);
        if (video != nullptr) video->Present();
        ++frame;
        return !(settings.frames >= 0 && frame >= settings.frames) && !quitRequested;
    };
    if (video != nullptr) {
        video->RunFrames(step);
    } else {
        while (step()) {}
    }
    return exitCode;
}

void VideoBackend::RunFrames(const std::function<bool()>& frame) {
    for (;;) {
        const double begin = Now();
        if (!frame()) return;
        if (IsHeadless() || Time::targetFrameRate() <= 0) continue;
        // Pacing on top of the swap interval, for drivers that do not wait for the display.
        const double budget = 1.0 / Time::targetFrameRate();
        // Includes any wait inside the frame, so only the remainder is slept: at a target of 50, a
        // 15 ms frame sleeps about 5 ms.
        const double spent = Now() - begin;
        if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
    }
}

}  // namespace Platform
