#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Coroutine.h"

namespace Platform {

class RoutineScheduler;
struct RoutineTask;

// A timed routine written as a coroutine:
//   Routine Blink() { co_await WaitForSeconds(0.5f); ...; co_await Other(); }
// It does nothing until started on a runner; it then runs at once up to its first wait.
//
// Inside a routine, a lambda written in a co_await expression must capture only references,
// pointers or plain values: g++ 12 destroys such a closure twice when it owns a non-trivial
// capture (a shared_ptr, a string), which corrupts memory. Capture the routine's local by
// reference instead: `co_await WaitUntil([&op] { return op->isDone(); });`.
class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        co::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            co::coroutine_handle<> await_suspend(co::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Frames of ended routines are kept by size: a sound's or an effect's short routine,
        // started by the hundred a second, reuses the memory of one that has ended.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }

    // Awaiting a routine runs it nested; the caller goes on when it has finished.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    co::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineRunner;
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }
    Handle handle;
};

// A started routine, for stopping it; stays valid (and harmless) after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Waits. Game-time waits stop while the time scale is 0; real-time waits go on.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// The condition is tested at once; when it holds the routine does not wait at all.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> c) : WaitUntil([c = std::move(c)] { return !c(); }) {}
};
// Resumes after every Update and LateUpdate of this frame, before the frame's destroys.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Resumes on the next frame (the engine's "yield null").
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// The routines started by one owner; destroying or stopping it ends them all.
class RoutineRunner {
public:
    explicit RoutineRunner(RoutineScheduler& scheduler) : scheduler(scheduler) {}
    ~RoutineRunner() { StopAll(); }
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

private:
    friend class RoutineScheduler;
    RoutineScheduler& scheduler;
    std::vector<uint64_t> taskIds;
};

// Resumes waiting routines at the points of the frame the world calls it.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    // After Update: game-time, real-time, condition and next-frame waits.
    void ResumeFrameWaits(int frameCount, double time, double realtime);
    // End of frame waits.
    void ResumeEndOfFrame(int frameCount);
    size_t ActiveCount() const { return tasks.size(); }

    // The clock as the waits read it; the world sets it before each phase.
    int frameCount = 0;
    double time = 0;
    double realtime = 0;

private:
    friend class RoutineRunner;
    friend struct WaitForSeconds;
    friend struct WaitForSecondsRealtime;
    friend struct WaitUntil;
    friend struct WaitForEndOfFrame;
    friend struct NextFrame;
    friend struct Routine::promise_type::FinalAwaiter;

    uint64_t Add(RoutineRunner* owner, Routine::Handle top);
    void Stop(uint64_t id);
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Sweep();
    RoutineTask* Find(uint64_t id) const;

    std::vector<std::unique_ptr<RoutineTask>> tasks;
    std::vector<std::unique_ptr<RoutineTask>> spareTasks;  // ended ones, for the next routines
    uint64_t nextId = 1;
    int resumeDepth = 0;
};

}  // namespace Platform
