#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

// An interface event (a button's click, a slider's change): listeners are functions, removed by
// the handle AddListener returned. Invoke calls the listeners present when it began, in order of
// addition, skipping any removed meanwhile; listeners added during an Invoke wait for the next.
template <class... Args>
class UiEvent {
public:
    int AddListener(std::function<void(Args...)> listener) {
        const int handle = nextHandle++;
        listeners.push_back(std::make_shared<Entry>(Entry{handle, std::move(listener), true}));
        return handle;
    }
    void RemoveListener(int handle) {
        for (auto& e : listeners)
            if (e->handle == handle) e->alive = false;
        std::erase_if(listeners, [handle](const auto& e) { return e->handle == handle; });
    }
    void RemoveAllListeners() {
        for (auto& e : listeners) e->alive = false;
        listeners.clear();
    }
    void Invoke(Args... args) {
        const std::vector<std::shared_ptr<Entry>> snapshot = listeners;
        for (const auto& e : snapshot)
            if (e->alive && e->function) e->function(args...);
    }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }

private:
    struct Entry {
        int handle;
        std::function<void(Args...)> function;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> listeners;
    int nextHandle = 1;
};

}  // namespace Platform
