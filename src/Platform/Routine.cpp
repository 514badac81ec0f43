/*
 * Runs timed coroutines by parking them in tasks and resuming them when a frame pass finds their
 * wait met. A runner hands a coroutine frame to the scheduler, which resumes it at once up to its
 * first wait. Each wait records its kind and deadline in the task shared by the whole chain of
 * nested routines, and the two passes read that record. Finished or stopped tasks are first marked
 * dead, and their entries are erased only when no routine is on the call stack.
 */
#include "Platform/Routine.h"

#include <algorithm>

namespace Platform {

enum class WaitKind { None, Seconds, Realtime, Until, EndOfFrame, NextFrame };

// Bookkeeping for one started routine and those it awaits. `top` is the outermost frame, which the
// task owns; `current` is the innermost suspended one, where resuming continues. Promises hold raw
// pointers to the task, so it must keep its address.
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
    task.registeredFrame = task.scheduler->frameCount;
}
}  // namespace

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

// The awaited routine joins the caller's task, so its waits park the whole chain. Returning its
// handle starts it straight away, without a trip through the scheduler.
co::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    handle.promise().task = caller.promise().task;
    handle.promise().continuation = caller;
    return handle;
}

co::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    co::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A nested routine hands control back to its caller; only the outermost one, which has no
    // continuation, marks the task done.
    if (p.continuation) return p.continuation;
    if (p.task != nullptr) p.task->done = true;
    return co::noop_coroutine();
}

// ---- Waits ----

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::Seconds);
    // At time 10 a wait of 0.5 gives 10.5, met by the first later pass whose time is at least
    // that. A wait of 0 still lasts until a later frame, because of the registeredFrame test.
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
    // Recorded before the first resume, so a routine that ends without waiting is removed again by
    // Finish and its returned handle already reads as not running.
    taskIds.push_back(id);
    if (RoutineTask* task = scheduler.Find(id)) scheduler.Resume(*task);
    return RoutineHandle{id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (handle && std::find(taskIds.begin(), taskIds.end(), handle.id) != taskIds.end()) scheduler.Stop(handle.id);
}

void RoutineRunner::StopAll() {
    // A copy, because each Stop erases from taskIds.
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
    auto task = std::make_unique<RoutineTask>();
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

// Continues the innermost frame until the next wait or the end. A stop requested meanwhile takes
// effect here, once control has returned.
void RoutineScheduler::Resume(RoutineTask& task) {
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
    // The owner is cleared even when finishing is postponed, since the runner may be gone by the
    // time the routine suspends.
    task->owner = nullptr;
    task->stopped = true;
    // A coroutine frame must not be destroyed while it executes, so a routine stopping itself runs
    // on to its next suspension.
    if (!task->running) Finish(*task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.dead) return;
    // Marked dead before the frame is destroyed: destructors of its locals may call back into the
    // scheduler, and Find then no longer returns this task.
    task.dead = true;
    if (task.owner != nullptr) std::erase(task.owner->taskIds, task.id);
    task.owner = nullptr;
    task.condition = nullptr;
    Routine::Handle top = task.top;
    task.top = {};
    if (top) top.destroy();
}

void RoutineScheduler::Sweep() {
    // Erasing during a resume would free tasks and shift indexes still in use by outer calls.
    if (resumeDepth == 0) std::erase_if(tasks, [](const auto& t) { return t->dead; });
}

void RoutineScheduler::ResumeFrameWaits(int frame, double now, double realNow) {
    frameCount = frame;
    time = now;
    realtime = realNow;
    // Routines started while this runs are appended and wait for a later frame.
    for (size_t i = 0; i < tasks.size(); ++i) {
        RoutineTask& task = *tasks[i];
        // A wait registered in this frame is never met in it, which is what makes NextFrame work
        // although it is otherwise ready at once.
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
        // The condition is outside code and may have stopped this very task, hence the second look
        // at `dead`.
        if (ready && !task.dead) Resume(task);
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame(int frame) {
    frameCount = frame;
    for (size_t i = 0; i < tasks.size(); ++i) {
        RoutineTask& task = *tasks[i];
        // No registeredFrame test here: a wait made earlier in this frame must end in it. A
        // routine that waits for end of frame again has been passed by the index and stays until
        // the next call.
        if (!task.dead && !task.running && task.wait == WaitKind::EndOfFrame) Resume(task);
    }
    Sweep();
}

}  // namespace Platform
