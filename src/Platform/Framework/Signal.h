#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Framework {

// A typed multicast event. Listeners are (object, member function) pairs, removed by the same pair
// or all at once by object. Dispatch is synchronous and in order of addition. A listener added
// during a dispatch is first called by the next dispatch; one removed during a dispatch is not
// called by it any more.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    virtual ~Signal() = default;

    template <class T>
    void AddListener(T* object, void (T::*method)(Args...)) {
        const Key key = MakeKey(object, method);
        if (Contains(key)) return;  // one registration per pair, as the framework keeps it
        std::unique_ptr<Listener> l = NewListener();
        l->key = key;
        l->invoke = &InvokeMember<T, void (T::*)(Args...)>;
        listeners.push_back(std::move(l));
    }
    // A listener that is not a member function: removable with RemoveAllListeners(owner) only.
    void AddListener(const void* owner, std::function<void(Args...)> callback) {
        std::unique_ptr<Listener> l = NewListener();
        l->key = Key{owner, {}};
        l->callback = std::move(callback);
        listeners.push_back(std::move(l));
    }

    template <class T>
    void RemoveListener(T* object, void (T::*method)(Args...)) {
        const Key key = MakeKey(object, method);
        for (auto& l : listeners)
            if (l->alive && l->key == key) l->alive = false;
        Compact();
    }
    void RemoveAllListeners(const void* owner) {
        for (auto& l : listeners)
            if (l->alive && l->key.object == owner) l->alive = false;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners) l->alive = false;
        Compact();
    }

    void Dispatch(Args... args) {
        ++depth;
        const size_t count = listeners.size();
        for (size_t i = 0; i < count; ++i) {
            // Listeners live on the heap, so one stays put while the list grows under it.
            const Listener& l = *listeners[i];
            if (!l.alive) continue;
            if (l.invoke != nullptr)
                l.invoke(l, args...);
            else
                l.callback(args...);
        }
        --depth;
        Compact();
    }

    // Room for this many listeners, made now: a listener added and removed with every use (one
    // per projectile launch) then never allocates, not even the first time.
    void Reserve(size_t count) {
        listeners.reserve(count);
        spare.reserve(count);
        while (spare.size() < count) spare.push_back(std::make_unique<Listener>());
    }

    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& l : listeners) n += l->alive ? 1 : 0;
        return n;
    }

private:
    struct Key {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const Key&) const = default;
    };
    struct Listener {
        Key key;
        void (*invoke)(const Listener&, Args...) = nullptr;
        std::function<void(Args...)> callback;
        bool alive = true;
    };

    template <class T, class M>
    static void InvokeMember(const Listener& l, Args... args) {
        M method;
        std::memcpy(&method, l.key.method.data(), sizeof(M));
        (static_cast<T*>(const_cast<void*>(l.key.object))->*method)(args...);
    }

    template <class T, class M>
    static Key MakeKey(T* object, M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*), "member function pointer larger than expected");
        Key key{object, {}};
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }
    bool Contains(const Key& key) const {
        for (const auto& l : listeners)
            if (l->alive && l->key == key) return true;
        return false;
    }
    // Removed listeners are kept for the next additions, so a listener added and removed again and
    // again (one per projectile launch) costs no allocation once the signal is warm.
    std::unique_ptr<Listener> NewListener() {
        if (spare.empty()) return std::make_unique<Listener>();
        std::unique_ptr<Listener> l = std::move(spare.back());
        spare.pop_back();
        *l = Listener{};
        return l;
    }
    void Compact() {
        if (depth != 0) return;
        size_t kept = 0;
        for (size_t i = 0; i < listeners.size(); ++i)
            if (listeners[i]->alive) {
                if (kept != i) std::swap(listeners[kept], listeners[i]);
                ++kept;
            }
        for (size_t i = kept; i < listeners.size(); ++i) {
            listeners[i]->callback = nullptr;  // what it captured goes now
            spare.push_back(std::move(listeners[i]));
        }
        listeners.resize(kept);
    }

    std::vector<std::unique_ptr<Listener>> listeners;
    std::vector<std::unique_ptr<Listener>> spare;
    int depth = 0;
};

}  // namespace Platform::Framework
