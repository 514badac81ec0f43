/*
 * Runs coroutines as tasks that a scheduler resumes from the frame loop. RoutineRunner::Start
 * hands a routine's frame to the scheduler and runs it to its first wait; each wait records in the
 * task what it needs, and ResumeFrameWaits or ResumeEndOfFrame resumes it when that is met. Nested
 * routines share their caller's task, so a wait deep inside holds up the whole chain. Finish
 * destroys the frames of ended tasks, while Sweep later moves the task objects to a spare list for
 * reuse. Coroutine frames are recycled too, through lists by size.
 */
#include "Platform/Routine.h"

#include <algorithm>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define HEXHOLD_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define HEXHOLD_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define HEXHOLD_POISON(p, n) ((void)(p), (void)(n))
#define HEXHOLD_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace Platform {

enum class WaitKind { None, Seconds, Realtime, Until, EndOfFrame, NextFrame };

// One started routine with everything it awaits. `top` is the outermost frame, which the task owns
// and destroys; `current` is the innermost suspended frame, the one to resume.
struct RoutineTask {
    uint64_t id = 0;
    RoutineScheduler* scheduler = nullptr;
    RoutineRunner* owner = nullptr;
    Routine::Handle top;
    co::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    std::function<bool()> condition;
    int registeredFrame = 0;
    bool running = false;
    bool done = false;
    bool stopped = false;
    bool dead = false;
};

namespace {
RoutineTask& TaskOf(Routine::Handle h) { return *h.promise().task; }

void Suspend(Routine::Handle h, WaitKind kind) {
    RoutineTask& task = TaskOf(h);
    task.current = h;
    task.wait = kind;
    // Remembering the frame keeps ResumeFrameWaits from ending the wait in the frame it began, so
    // even a wait of zero seconds lasts until a later frame.
    task.registeredFrame = task.scheduler->frameCount;
}
}  // namespace

// ---- Routine frames ----

namespace {
// Ended frames, linked through their own first bytes, one list for each size rounded up to
// FrameGrain; larger frames, and frames past a list's limit, go back to the heap. One thread runs
// the routines. The lists are plain data, so they are still there for a routine destroyed during
// the program's exit, after FramesAtExit has emptied them and closed them.
constexpr std::size_t FrameGrain = 64;
constexpr std::size_t FrameClasses = 32;  // frames up to 2 KiB are kept
constexpr int FramesPerClass = 4096;
struct FreeFrame {
    FreeFrame* next;
};
FreeFrame* freeFrames[FrameClasses] = {};
int freeFrameCounts[FrameClasses] = {};
bool framesClosed = false;

// Rounds up: 100 bytes give class 2, a block of 128. Classes below FrameClasses use the lists, so
// the largest kept block is 31 * 64 = 1984 bytes.
std::size_t FrameClass(std::size_t size) { return (size + FrameGrain - 1) / FrameGrain; }

struct FramesAtExit {
    ~FramesAtExit() {
        // Closed before emptying, so a frame deleted later goes to the heap and not onto a list
        // that nobody will empty again.
        framesClosed = true;
        for (std::size_t c = 0; c < FrameClasses; ++c)
            while (FreeFrame* frame = freeFrames[c]) {
                HEXHOLD_UNPOISON(frame, c * FrameGrain);
                freeFrames[c] = frame->next;
                ::operator delete(frame);
            }
    }
} framesAtExit;
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (c >= FrameClasses) return ::operator new(size);
    if (FreeFrame* frame = freeFrames[c]) {
        // The link lies inside the poisoned block, so it can be read only after unpoisoning.
        HEXHOLD_UNPOISON(frame, c * FrameGrain);
        freeFrames[c] = frame->next;
        --freeFrameCounts[c];
        return frame;
    }
    // Allocates the whole class size, not just `size`, because any frame of this class may reuse
    // the block later.
    return ::operator new(c* FrameGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    if (c >= FrameClasses || framesClosed || freeFrameCounts[c] >= FramesPerClass) {
        ::operator delete(frame);
        return;
    }
    auto* free = static_cast<FreeFrame*>(frame);
    free->next = freeFrames[c];
    freeFrames[c] = free;
    ++freeFrameCounts[c];
    // Poisoned last, after the link is written; from here AddressSanitizer reports any use of the
    // ended frame.
    HEXHOLD_POISON(frame, c * FrameGrain);
}

// ---- Routine ----

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

// The awaited routine joins the caller's task and remembers the caller as its continuation.
// Returning its handle transfers control to it at once, without going through the scheduler.
co::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    handle.promise().task = caller.promise().task;
    handle.promise().continuation = caller;
    return handle;
}

co::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    co::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A nested routine goes straight back to its caller. Only the outermost one has no
    // continuation; it marks the task done and leaves the destroying to Resume, which gets control
    // back through the no-op coroutine.
    if (p.continuation) return p.continuation;
    if (p.task != nullptr) p.task->done = true;
    return co::noop_coroutine();
}

// ---- Waits ----

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::Seconds);
    // Measured from the scheduler's time for this frame: at 12.0, a wait of 0.5 ends in the first
    // later frame whose time is at least 12.5.
    TaskOf(h).resumeAt = TaskOf(h).scheduler->time + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::Realtime);
    TaskOf(h).resumeAt = TaskOf(h).scheduler->realtime + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    Suspend(h, WaitKind::Until);
    TaskOf(h).condition = condition;
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::EndOfFrame); }

void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::NextFrame); }

// ---- Runner ----

RoutineHandle RoutineRunner::Start(Routine routine) {
    if (!routine.Valid()) return {};
    const uint64_t id = scheduler.Add(this, routine.Release());
    // Listed before the first resume, because a routine that never waits finishes inside Resume,
    // and Finish must find its id here to remove it. The returned handle is then already not
    // running.
    taskIds.push_back(id);
    if (RoutineTask* task = scheduler.Find(id)) scheduler.Resume(*task);
    return RoutineHandle{id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (handle && std::find(taskIds.begin(), taskIds.end(), handle.id) != taskIds.end()) scheduler.Stop(handle.id);
}

void RoutineRunner::StopAll() {
    // A copy, since each scheduler Stop erases its id from `taskIds`.
    const std::vector<uint64_t> ids = taskIds;
    for (uint64_t id : ids) scheduler.Stop(id);
    taskIds.clear();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return handle && std::find(taskIds.begin(), taskIds.end(), handle.id) != taskIds.end();
}

size_t RoutineRunner::RunningCount() const { return taskIds.size(); }

// ---- Scheduler ----

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : tasks) {
        if (task->dead) continue;
        task->dead = true;
        if (task->top) task->top.destroy();
        task->top = {};
    }
}

uint64_t RoutineScheduler::Add(RoutineRunner* owner, Routine::Handle top) {
    std::unique_ptr<RoutineTask> task;
    if (spareTasks.empty()) {
        task = std::make_unique<RoutineTask>();
    } else {
        task = std::move(spareTasks.back());
        spareTasks.pop_back();
        *task = RoutineTask{};
    }
    // Ids are not reused even though task objects are, so an old handle cannot match a later
    // routine.
    task->id = nextId++;
    task->scheduler = this;
    task->owner = owner;
    task->top = top;
    task->current = top;
    task->registeredFrame = frameCount;
    top.promise().task = task.get();
    const uint64_t id = task->id;
    tasks.push_back(std::move(task));
    return id;
}

RoutineTask* RoutineScheduler::Find(uint64_t id) const {
    for (const auto& task : tasks)
        if (task->id == id && !task->dead) return task.get();
    return nullptr;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    // The old wait is cleared before resuming, because the routine sets its next one during the
    // call.
    task.wait = WaitKind::None;
    task.condition = nullptr;
    task.running = true;
    ++resumeDepth;
    task.current.resume();
    --resumeDepth;
    task.running = false;
    if (task.done || task.stopped) Finish(task);
}

void RoutineScheduler::Stop(uint64_t id) {
    RoutineTask* task = Find(id);
    if (task == nullptr) return;
    if (task->owner != nullptr) std::erase(task->owner->taskIds, task->id);
    task->owner = nullptr;
    // A routine stopped from within its own run cannot have its frame destroyed yet. It leaves its
    // owner's list now, and Resume finishes it once it next suspends or ends.
    task->stopped = true;
    if (!task->running) Finish(*task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.dead) return;
    // Marked dead, with `top` cleared below, before the frame is destroyed: destructors of the
    // routine's locals may call Stop, which then no longer finds this task.
    task.dead = true;
    if (task.owner != nullptr) std::erase(task.owner->taskIds, task.id);
    task.owner = nullptr;
    task.condition = nullptr;
    Routine::Handle top = task.top;
    task.top = {};
    if (top) top.destroy();
}

void RoutineScheduler::Sweep() {
    // Inside a running routine, an outer loop may still be indexing `tasks` and Resume still holds
    // a reference to its task, so nothing is moved.
    if (resumeDepth != 0) return;
    // In order, as erasing would; the ended tasks wait for the next routines.
    size_t kept = 0;
    // With live A, dead B and live C, A stays, B goes to the spares and C moves to slot 1; the
    // resize to 2 then drops the emptied last slot.
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->dead)
            spareTasks.push_back(std::move(tasks[i]));
        else if (kept++ != i)
            tasks[kept - 1] = std::move(tasks[i]);
    }
    tasks.resize(kept);
}

void RoutineScheduler::ResumeFrameWaits(int frame, double now, double realNow) {
    frameCount = frame;
    time = now;
    realtime = realNow;
    // Routines started while this runs are appended and wait for a later frame.
    for (size_t i = 0; i < tasks.size(); ++i) {
        // Resuming may append to `tasks` and reallocate it, hence the loop by index; the reference
        // holds because each task is allocated on its own.
        RoutineTask& task = *tasks[i];
        if (task.dead || task.running || task.registeredFrame >= frameCount) continue;
        bool ready = false;
        switch (task.wait) {
            case WaitKind::Seconds: ready = time >= task.resumeAt; break;
            case WaitKind::Realtime: ready = realtime >= task.resumeAt; break;
            case WaitKind::Until: ready = task.condition && task.condition(); break;
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::None:
            case WaitKind::EndOfFrame: break;
        }
        if (ready && !task.dead) Resume(task);
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame(int frame) {
    frameCount = frame;
    for (size_t i = 0; i < tasks.size(); ++i) {
        RoutineTask& task = *tasks[i];
        // Unlike the frame waits, this does not look at `registeredFrame`: a routine that began
        // waiting earlier in this frame goes on at the end of the same frame.
        if (!task.dead && !task.running && task.wait == WaitKind::EndOfFrame) Resume(task);
    }
    Sweep();
}

}  // namespace Platform
