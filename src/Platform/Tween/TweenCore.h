#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenOptions.h"
#include "Platform/Tween/TweenPlugin.h"

namespace Platform::TweenDetail {

enum class TweenKind : uint8_t { Tweener, Sequence };

// Callbacks live apart from the record: most tweens set none, and the update loop stays compact.
struct TweenCallbacks {
    std::function<void()> onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill, onRewind;
};

struct TweenCore;
class TweenManager;

// One entry of a sequence's timeline: a nested tween or a callback, at a sequence time.
struct SequenceItem {
    double start = 0.0;
    TweenCore* tween = nullptr;  // null for a callback
    uint32_t callback = 0;       // index into TweenCore::sequenceCallbacks
};

// Who is moving the playhead and which callbacks fire. A callback may kill or move the tween it
// belongs to; the move that called it then stops where it is.
struct MoveContext {
    TweenCore* root = nullptr;
    uint32_t stamp = 0;
    bool ownCallbacks = true;    // the moved tween's own callbacks
    bool innerCallbacks = true;  // a sequence's callbacks and its nested tweens' callbacks

    bool Broken() const;
    MoveContext Inner() const { return {root, stamp, innerCallbacks, innerCallbacks}; }
    MoveContext Silent() const { return {root, stamp, false, false}; }
};

// The pooled record behind a tween handle. Positions are doubles so long runs of small frame steps
// land on interval ends exactly where the frame clock does.
struct alignas(64) TweenCore {
    // What the per-frame update reads fills the first cache line, and a small plugin the second.
    double position = 0.0;         // inside the current loop
    double inverseDuration = 0.0;  // a tweener's, once started (its duration is fixed from then on)
    std::unique_ptr<TweenCallbacks> callbacks;
    float duration = 0.0f;
    float timeScale = 1.0f;
    int loopIndex = 0;  // the loop being played
    int createdFrame = 0;
    float overshootOrAmplitude = UsualEaseParameter;
    float period = 0.0f;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    TweenKind kind = TweenKind::Tweener;
    bool alive = false;
    bool playing = false;
    bool backwards = false;
    bool startupDone = false;
    bool complete = false;
    bool nested = false;
    bool unscaled = false;
    bool hasCustomEase = false;

    // Tweeners.
    PluginSlot plugin;

    // Identity in the manager's pool; the generation changes when the record is reused.
    uint32_t slot = 0;
    uint32_t generation = 1;
    TweenManager* owner = nullptr;
    uint32_t stamp = 0;
    int loops = 1;  // -1: forever
    float delay = 0.0f;
    double elapsedDelay = 0.0;
    bool pooled = true;  // in the manager's free list
    bool delayComplete = true;
    bool atLoopStart = true;  // a sequence's callbacks at the loop start have not fired yet
    bool autoKill = true;
    bool speedBased = false;

    std::function<float(float)> customEase;
    const void* target = nullptr;
    int linkedObjectId = 0;
    std::string id;
    TweenCore* parent = nullptr;

    // Sequences.
    std::vector<SequenceItem> items;
    std::vector<std::function<void()>> sequenceCallbacks;
    double lastInsertTime = 0.0;

    bool Infinite() const { return loops < 0; }
    double FullDuration() const;  // every loop; infinity when looping forever
    double FullPosition() const { return loopIndex * static_cast<double>(duration) + position; }
    int CompletedLoops() const { return complete ? loops : loopIndex; }
    // Sequences cannot change once they have started or been nested.
    bool Locked() const { return startupDone || nested; }
    TweenCallbacks& Callbacks();

    // Moves the playhead to `to` seconds (loops included, delay excluded), writing values and firing
    // callbacks as the context says. A negative time puts a started tween back before its start.
    // Returns false when a callback broke the move.
    bool Goto(double to, const MoveContext& ctx);
    // The update's common case, the same as Goto but quicker: a started value tween moving forward
    // inside its loop, with no callbacks to fire. False (and nothing done) otherwise.
    bool StepInsideLoop(double dt) {
        if (kind != TweenKind::Tweener || !startupDone || backwards || (callbacks && callbacks->onUpdate)) return false;
        const double next = position + dt;
        if (next >= duration) return false;
        position = next;
        ApplyValue();
        return true;
    }

    // Empties the record for the pool (its closures are released now); the handles that named it
    // stop resolving.
    void Clear();

private:
    bool Startup(const MoveContext& ctx);
    bool TweenerGoto(double to, const MoveContext& ctx);
    bool SequenceGoto(double to, const MoveContext& ctx);
    bool Traverse(double from, double to, bool includeStart, const MoveContext& ctx);
    void ApplyValue();
    float EaseAt(float t) const;
    double SequenceLocalTime(int loop, double p) const;
};

// Fires a callback so that the callback may replace or clear itself (or kill its tween) while running.
bool Fire(std::function<void()>& callback, const MoveContext& ctx);
bool FireCallback(TweenCore& core, std::function<void()> TweenCallbacks::*which, const MoveContext& ctx);

}  // namespace Platform::TweenDetail
