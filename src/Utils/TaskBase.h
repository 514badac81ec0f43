#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Routine.h"

namespace Hexhold {

// The completion of an asynchronous operation with a result. Completes once; a routine waits for
// it without blocking the frame loop:  auto prefab = co_await task.Task();
template <class T>
class TaskBase {
public:
    struct State {
        bool done = false;
        std::shared_ptr<T> result;
        std::vector<std::function<void(const std::shared_ptr<T>&)>> continuations;
    };

    // An awaitable view of the task; copies share the same completion.
    class Awaitable {
    public:
        explicit Awaitable(std::shared_ptr<State> s) : state(std::move(s)) {}
        bool IsCompleted() const { return state->done; }
        std::shared_ptr<T> Result() const { return state->result; }
        void ContinueWith(std::function<void(const std::shared_ptr<T>&)> continuation) const {
            if (state->done)
                continuation(state->result);
            else
                state->continuations.push_back(std::move(continuation));
        }
        bool await_ready() const { return state->done; }
        void await_suspend(Platform::Routine::Handle h) const {
            Platform::WaitUntil wait([s = state] { return s->done; });
            wait.await_suspend(h);
        }
        std::shared_ptr<T> await_resume() const { return state->result; }

    private:
        std::shared_ptr<State> state;
    };

    TaskBase() : tcs(std::make_shared<State>()) {}
    virtual ~TaskBase() = default;

    Awaitable Task() const { return Awaitable(tcs); }

    // Sets the result once; later calls change nothing.
    void OnTaskCompleted(std::shared_ptr<T> result) { Complete(tcs, std::move(result)); }

protected:
    static void Complete(const std::shared_ptr<State>& state, std::shared_ptr<T> result) {
        if (state->done) return;
        state->done = true;
        state->result = std::move(result);
        auto continuations = std::move(state->continuations);
        state->continuations.clear();
        for (auto& c : continuations) c(state->result);
    }

    std::shared_ptr<State> tcs;
};

}  // namespace Hexhold
