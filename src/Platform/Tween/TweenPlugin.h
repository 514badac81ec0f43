#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Platform::TweenDetail {

// What a tween changes: reads the target's start when the tween starts and writes the target at
// a point of the eased curve. One subclass per kind of value (floats, vectors, colours, paths, …).
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    // The tween starts (after its delay): read the start from the target.
    virtual void Startup() = 0;
    // Write the target at eased progress `t` (Back and Elastic leave [0, 1]); `loopOffset` is the
    // number of whole changes to add for incremental loops.
    virtual void Apply(float t, int loopOffset) = 0;
    // The length of the change, for speed-based durations (valid after Startup).
    virtual float Distance() const { return 0.0f; }
    // Turns the tween around: from the end value (or the current value plus it) to the current value,
    // which is written at once.
    virtual bool MakeFrom(bool /*relative*/) { return false; }
    // The end value is added to the start when the tween starts.
    virtual bool SetRelative(bool /*relative*/) { return false; }
};

// Keeps the plugin inside the pooled tween record when it fits, so starting a tween does not
// allocate for it.
class PluginSlot {
public:
    static constexpr size_t InlineSize = 128;

    PluginSlot() = default;
    PluginSlot(const PluginSlot&) = delete;
    PluginSlot& operator=(const PluginSlot&) = delete;
    ~PluginSlot() { Reset(); }

    template <class P, class... Args>
    P& Emplace(Args&&... args) {
        static_assert(std::is_base_of_v<TweenPlugin, P>);
        Reset();
        P* made;
        if constexpr (sizeof(P) <= InlineSize && alignof(P) <= alignof(std::max_align_t)) {
            made = new (storage) P(std::forward<Args>(args)...);
            inlineStored = true;
        } else {
            made = new P(std::forward<Args>(args)...);
            inlineStored = false;
        }
        plugin = made;
        return *made;
    }

    void Reset() {
        if (plugin == nullptr) return;
        if (inlineStored)
            plugin->~TweenPlugin();
        else
            delete plugin;
        plugin = nullptr;
    }

    TweenPlugin* get() const { return plugin; }
    explicit operator bool() const { return plugin != nullptr; }

private:
    TweenPlugin* plugin = nullptr;
    bool inlineStored = false;
    alignas(std::max_align_t) unsigned char storage[InlineSize];
};

}  // namespace Platform::TweenDetail
