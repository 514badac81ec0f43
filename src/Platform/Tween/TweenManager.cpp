/*
 * Keeps a pool of tween records for one world and drives them each frame. Create takes a free slot
 * and lists the record in `active`; the frame update advances the root tweens there, while calls
 * such as Goto, Complete and Rewind move a playhead directly. Killing only marks records dead,
 * because loops over `active` and moves in progress may still point at them; Compact, run at the
 * edges of the frame update, returns them to the pool. Nested tweens are moved and recycled
 * through their root sequence, and the playback calls refuse them.
 */
#include "Platform/Tween/TweenManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

#include "Platform/Log.h"
#include "Platform/World.h"

namespace Platform::TweenDetail {

namespace {
// Names a manager in a handle, so a handle never finds the records of a manager made later.
uint32_t nextSerial = 1;
}  // namespace

TweenManager& TweenManager::Current() { return World::Current().Tweens(); }

TweenManager* TweenManager::FindCurrent() { return World::HasCurrent() ? World::Current().FindTweens() : nullptr; }

TweenCore* TweenManager::Resolve(const TweenRef& ref) {
    if (ref.manager == 0 || !World::HasCurrent()) return nullptr;
    // A handle finds its own world's records even while a world made after it is current.
    TweenManager* manager = nullptr;
    for (const World* w = &World::Current(); w != nullptr && manager == nullptr; w = w->Outer())
        if (TweenManager* m = w->FindTweens(); m != nullptr && m->serial == ref.manager) manager = m;
    if (manager == nullptr || ref.slot >= manager->recordCount) return nullptr;
    TweenCore* core = &manager->Record(ref.slot);
    // A killed record keeps its generation until it is recycled, so alive is tested as well; after
    // reuse the generation tells old handles from new ones.
    return core->alive && core->generation == ref.generation ? core : nullptr;
}

TweenManager::TweenManager(World& owner) : world(owner), serial(nextSerial++) {}

TweenManager::~TweenManager() = default;

TweenCore& TweenManager::Create(TweenKind kind) {
    CountNew(kind);
    // The records double when they run out, so a battle whose crowd of tweens creeps up adds a
    // block now and then rather than one in every few frames.
    if (freeRecords.empty()) Reserve(std::max<size_t>(recordCount * 2, recordCount + 1));
    TweenCore* core = &Record(freeRecords.back());
    freeRecords.pop_back();
    core->pooled = false;
    core->kind = kind;
    core->alive = true;
    core->playing = true;
    core->ease = kind == TweenKind::Tweener ? Ease::OutQuad : Ease::Linear;
    core->createdFrame = world.GetClock().frameCount;
    active.push_back(core);
    return *core;
}

// Capacity is a threshold for reserving and for the warning, not a limit: at 50, the 51st live
// tweener raises it to 100. The old pair is copied first because `capacity` refers to one of the
// two members.
void TweenManager::CountNew(TweenKind kind) {
    const bool tweener = kind == TweenKind::Tweener;
    int& live = tweener ? liveTweeners : liveSequences;
    int& capacity = tweener ? tweenerCapacity : sequenceCapacity;
    ++live;
    if (live <= capacity) return;
    const int oldTweeners = tweenerCapacity;
    const int oldSequences = sequenceCapacity;
    capacity = std::max(capacity * 2, live);
    active.reserve(static_cast<size_t>(tweenerCapacity + sequenceCapacity));
    Log::Warning(
        fmt::format("Tweens: more tweens than the capacity of {}/{} (tweens/sequences); it has been raised to {}/{}. "
                    "Set it at start-up with Tweens::SetCapacity.",
                    oldTweeners, oldSequences, tweenerCapacity, sequenceCapacity));
}

void TweenManager::SetCapacity(int tweeners, int sequences) {
    tweenerCapacity = std::max(1, tweeners);
    sequenceCapacity = std::max(1, sequences);
    const size_t total = static_cast<size_t>(tweenerCapacity + sequenceCapacity);
    active.reserve(total);
    Reserve(total);
}

void TweenManager::Reserve(size_t wanted) {
    if (wanted <= recordCount) return;
    const size_t newCount = (wanted + BlockSize - 1) / BlockSize * BlockSize;
    freeRecords.reserve(freeRecords.size() + newCount - recordCount);
    const uint32_t firstNew = recordCount;
    while (recordCount < newCount) {
        // Records sit in separately allocated blocks, so growing the pool does not move them, and
        // pointers in `active`, in sequence items and in move contexts stay valid.
        blocks.push_back(std::make_unique<TweenCore[]>(BlockSize));
        for (uint32_t i = 0; i < BlockSize; ++i) {
            TweenCore& core = blocks.back()[i];
            core.slot = recordCount + i;
            core.owner = this;
        }
        recordCount += BlockSize;
    }
    // The new slots go under the free ones already there, lowest on top.
    std::vector<uint32_t> fresh;
    for (uint32_t slot = recordCount; slot-- > firstNew;) fresh.push_back(slot);
    freeRecords.insert(freeRecords.begin(), fresh.begin(), fresh.end());
}

void TweenManager::OnFrameUpdate() {
    if (needsCompaction) Compact();
    const World::Clock& clock = world.GetClock();
    const float scaled = clock.deltaTime;
    const float unscaled = clock.unscaledDeltaTime;
    const int frame = clock.frameCount;
    // Tweens made during this update (by callbacks) wait for the next frame, as do those made
    // earlier in this frame.
    const size_t count = active.size();
    // Indexed rather than iterated, because a callback may create tweens and make `active`
    // reallocate. Kills only mark records, so entries keep their places during the loop.
    for (size_t i = 0; i < count; ++i) {
        TweenCore& core = *active[i];
        if (!core.alive || core.nested || !core.playing || core.createdFrame >= frame) continue;
        if (core.complete && !core.backwards) continue;
        const float step = (core.unscaled ? unscaled : scaled) * core.timeScale;
        if (step <= 0.0f) continue;
        Advance(core, step);
    }
    if (needsCompaction) Compact();
}

void TweenManager::Advance(TweenCore& core, float dt) {
    if (core.StepInsideLoop(dt)) return;
    // The new stamp ends any older move of this tween that is still running; that move sees the
    // difference and returns.
    const MoveContext ctx{&core, ++core.stamp, true, true};
    double step = dt;
    if (!core.delayComplete) {
        // Time left over from the delay goes into the tween: a delay of 0.5 with 0.4 elapsed and a
        // step of 0.2 leaves 0.1 to play.
        core.elapsedDelay += step;
        if (core.elapsedDelay < core.delay) return;
        step = core.elapsedDelay - core.delay;
        core.elapsedDelay = core.delay;
        core.delayComplete = true;
    }
    if (!core.startupDone && !FireCallback(core, &TweenCallbacks::onPlay, ctx)) return;
    const double from = core.FullPosition();
    // A broken move means a callback killed the tween or moved it itself, so its state now belongs
    // to that call and nothing more is touched.
    if (!core.Goto(core.backwards ? from - step : from + step, ctx)) return;
    if (core.backwards) {
        // Reaching the start backwards stops the tween but does not kill it, whatever autoKill
        // says.
        if (core.FullPosition() <= 0.0) {
            core.playing = false;
            FireCallback(core, &TweenCallbacks::onRewind, ctx);
        }
        return;
    }
    if (core.complete) {
        core.playing = false;
        if (core.autoKill) Kill(core, false);
    }
}

bool TweenManager::Kill(TweenCore& core, bool complete) {
    if (!core.alive || core.nested) return false;
    if (complete && !core.Infinite() && !core.complete) {
        Complete(core, false);
        if (!core.alive) return true;
    }
    ++core.stamp;
    // Marked dead before onKill runs, so a Kill from inside the callback returns at once. The
    // record itself stays readable until Compact.
    MarkDead(core);
    if (core.callbacks && core.callbacks->onKill) {
        std::function<void()> onKill;
        onKill.swap(core.callbacks->onKill);
        onKill();
    }
    return true;
}

// Takes down a tween and everything nested in it without firing callbacks. Live counts and object
// links are given back now, while the records themselves wait for Compact.
void TweenManager::MarkDead(TweenCore& core) {
    if (!core.alive) return;
    core.alive = false;
    core.playing = false;
    --(core.kind == TweenKind::Tweener ? liveTweeners : liveSequences);
    Link(core, 0);
    for (SequenceItem& item : core.items)
        if (item.tween != nullptr) MarkDead(*item.tween);
    needsCompaction = true;
}

void TweenManager::Recycle(TweenCore& core) {
    // The pooled flag keeps a slot from entering the free list twice. Nested records go first,
    // because Clear empties the item list that names them.
    if (core.pooled) return;
    for (SequenceItem& item : core.items)
        if (item.tween != nullptr) Recycle(*item.tween);
    core.Clear();
    core.pooled = true;
    freeRecords.push_back(core.slot);
}

void TweenManager::Compact() {
    needsCompaction = false;
    size_t kept = 0;
    for (size_t i = 0; i < active.size(); ++i) {
        TweenCore* core = active[i];
        if (core->pooled) continue;
        if (!core->alive) {
            // Nested records go back to the pool with their root.
            if (core->parent == nullptr) Recycle(*core);
            continue;
        }
        // Live nested tweens leave the list for good; their root sequence moves them and later
        // recycles them.
        if (core->nested) continue;
        active[kept++] = core;
    }
    active.resize(kept);
}

bool TweenManager::Complete(TweenCore& core, bool withCallbacks) {
    if (!core.alive || core.nested || core.Infinite() || core.complete) return false;
    // withCallbacks governs only the callbacks inside a sequence; the tween's own, such as
    // onComplete, fire either way.
    const MoveContext ctx{&core, ++core.stamp, true, withCallbacks};
    core.delayComplete = true;
    core.elapsedDelay = core.delay;
    core.backwards = false;
    // Infinity lies past any finite end, so the core lands on the end of the last loop. A callback
    // that breaks the move still counts as success.
    if (!core.Goto(std::numeric_limits<double>::infinity(), ctx)) return true;
    core.playing = false;
    if (core.autoKill) Kill(core, false);
    return true;
}

bool TweenManager::Rewind(TweenCore& core, bool includeDelay) {
    if (!core.alive || core.nested) return false;
    const MoveContext ctx{&core, ++core.stamp, true, false};
    // Read before the reset, so onRewind fires only if there was something to take back.
    const bool moved = core.FullPosition() > 0.0 || core.complete || (includeDelay && core.elapsedDelay > 0.0);
    core.playing = false;
    core.backwards = false;
    if (core.startupDone) core.Goto(-1.0, ctx.Silent());
    if (includeDelay) {
        core.elapsedDelay = 0.0;
        core.delayComplete = core.delay <= 0.0f;
    }
    if (moved) FireCallback(core, &TweenCallbacks::onRewind, ctx);
    return true;
}

bool TweenManager::Restart(TweenCore& core, bool includeDelay) {
    // Rewind leaves the tween paused, and its onRewind may kill it, so alive is checked before
    // playing again.
    if (!Rewind(core, includeDelay) || !core.alive) return false;
    core.playing = true;
    return true;
}

bool TweenManager::Goto(TweenCore& core, float to, bool andPlay) {
    if (!core.alive || core.nested) return false;
    const MoveContext ctx{&core, ++core.stamp, true, false};
    core.delayComplete = true;
    core.elapsedDelay = core.delay;
    // Clamped, because the core reads a negative time as a reset rather than a position.
    const double target = std::max(0.0, static_cast<double>(to));
    if (!core.Goto(target, ctx)) return true;
    core.playing = andPlay;
    // Reaching the end overrides andPlay, unless the tween runs backwards and still has the way
    // back ahead of it.
    if (core.complete && !core.backwards) {
        core.playing = false;
        if (core.autoKill) Kill(core, false);
    }
    return true;
}

bool TweenManager::Play(TweenCore& core) {
    if (!core.alive || core.nested || core.playing) return false;
    core.playing = true;
    // Before startup, onPlay is left to Advance, which fires it ahead of the first move. The stamp
    // is passed unraised, so playing does not break a move in progress.
    if (core.startupDone) FireCallback(core, &TweenCallbacks::onPlay, {&core, core.stamp, true, true});
    return true;
}

bool TweenManager::Pause(TweenCore& core) {
    if (!core.alive || core.nested || !core.playing) return false;
    core.playing = false;
    FireCallback(core, &TweenCallbacks::onPause, {&core, core.stamp, true, true});
    return true;
}

bool TweenManager::PlayDirection(TweenCore& core, bool backwards) {
    if (!core.alive || core.nested) return false;
    if (core.backwards == backwards && core.playing) return false;
    core.backwards = backwards;
    if (!core.playing) Play(core);
    return true;
}

void TweenManager::Link(TweenCore& core, int objectId) {
    if (core.linkedObjectId == objectId) return;
    // A count that falls to 0 stays, so an object linked again and again (a pooled unit's hit
    // flash) costs no allocation; the object's destruction removes it.
    if (core.linkedObjectId != 0) {
        if (int* count = linkCounts.Find(core.linkedObjectId); count != nullptr && *count > 0) --*count;
    }
    core.linkedObjectId = objectId;
    // Only live tweens are counted, since MarkDead gives the count back when a tween dies. The
    // count tells OnObjectDestroyed whether a search is worth making.
    if (objectId != 0 && core.alive) ++linkCounts[objectId];
}

// A link anywhere in the tree counts, so destroying an object linked to a nested tween kills the
// whole root sequence.
bool TweenManager::LinksTo(const TweenCore& core, int objectId) const {
    if (core.linkedObjectId == objectId) return true;
    for (const SequenceItem& item : core.items)
        if (item.tween != nullptr && LinksTo(*item.tween, objectId)) return true;
    return false;
}

void TweenManager::OnObjectDestroyed(int gameObjectInstanceId) {
    const int* found = linkCounts.Find(gameObjectInstanceId);
    if (found == nullptr) return;
    if (*found <= 0) {
        linkCounts.Erase(gameObjectInstanceId);
        return;
    }
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore& core = *active[i];
        if (core.alive && !core.nested && LinksTo(core, gameObjectInstanceId)) Kill(core, false);
    }
    // Looked up anew: the kills lower the count, and an onKill callback may have linked another
    // tween and changed the table.
    if (const int* left = linkCounts.Find(gameObjectInstanceId); left != nullptr && *left <= 0)
        linkCounts.Erase(gameObjectInstanceId);
}

namespace {

// Keeps the items fixed once a sequence has started, so the order sorted at startup and the
// references to its callbacks hold while it plays.
bool CanBuild(const TweenCore& sequence) {
    if (!sequence.alive) return false;
    if (sequence.Locked()) {
        Log::Warning("Tween sequence: it has started or is nested in another sequence, so it can no longer change.");
        return false;
    }
    return true;
}

}  // namespace

bool TweenManager::Insert(TweenCore& sequence, double atTime, TweenCore& tween, bool prepend) {
    if (!CanBuild(sequence)) return false;
    if (&tween == &sequence || !tween.alive || tween.nested || tween.startupDone || tween.elapsedDelay > 0.0 ||
        tween.owner != this) {
        Log::Warning(
            "Tween sequence: a tween joins a sequence once, before it starts, and while alive; this one was left out.");
        return false;
    }
    if (tween.Infinite()) {
        Log::Warning("Tween sequence: a nested tween cannot loop forever; it plays once.");
        tween.loops = 1;
    }
    if (tween.speedBased) {
        Log::Warning("Tween sequence: a nested tween cannot be speed based; its duration is read as seconds.");
        tween.speedBased = false;
    }
    const double length = tween.delay + tween.FullDuration();
    if (prepend) {
        // Prepending shifts what is already there: a length of 2 moves items at 0 and 3 to 2 and
        // 5.
        for (SequenceItem& item : sequence.items) item.start += length;
        sequence.duration += static_cast<float>(length);
        atTime = 0.0;
    }
    atTime = std::max(0.0, atTime);
    tween.nested = true;
    tween.parent = &sequence;
    // The delay becomes part of the start time: inserted at 1 with a delay of 0.5, the tween
    // starts at 1.5 and its own countdown is skipped.
    tween.delayComplete = true;
    const double start = atTime + tween.delay;
    const SequenceItem item{start, &tween, 0};
    if (prepend)
        sequence.items.insert(sequence.items.begin(), item);
    else
        sequence.items.push_back(item);
    sequence.duration = std::max(sequence.duration, static_cast<float>(start + tween.FullDuration()));
    sequence.lastInsertTime = atTime;
    // The next Compact takes the tween out of `active`, as the sequence now drives it.
    needsCompaction = true;
    return true;
}

bool TweenManager::InsertCallback(TweenCore& sequence, double atTime, std::function<void()> callback) {
    if (!CanBuild(sequence)) return false;
    atTime = std::max(0.0, atTime);
    // Items hold an index rather than a pointer, because this vector may reallocate as it grows.
    sequence.sequenceCallbacks.push_back(std::move(callback));
    sequence.items.push_back({atTime, nullptr, static_cast<uint32_t>(sequence.sequenceCallbacks.size() - 1)});
    sequence.duration = std::max(sequence.duration, static_cast<float>(atTime));
    sequence.lastInsertTime = atTime;
    return true;
}

bool TweenManager::AddInterval(TweenCore& sequence, float interval, bool prepend) {
    if (!CanBuild(sequence)) return false;
    interval = std::max(0.0f, interval);
    if (prepend) {
        for (SequenceItem& item : sequence.items) item.start += interval;
        sequence.lastInsertTime = 0.0;
    } else {
        // Read before the duration grows, so it marks where the gap begins: duration 3 plus
        // interval 1 gives an insert time of 3 and a duration of 4.
        sequence.lastInsertTime = sequence.duration;
    }
    sequence.duration += interval;
    return true;
}

bool TweenManager::ApplyOne(TweenCore& core, Operation operation) {
    switch (operation) {
        case Operation::Kill: return Kill(core, false);
        case Operation::KillAndComplete: return Kill(core, true);
        case Operation::Complete: return Complete(core, false);
        case Operation::CompleteWithCallbacks: return Complete(core, true);
        case Operation::Rewind: return Rewind(core, true);
        case Operation::Restart: return Restart(core, true);
        case Operation::Pause: return Pause(core);
        case Operation::Play: return Play(core);
        case Operation::TogglePause: return core.playing ? Pause(core) : Play(core);
        case Operation::Count: return true;
        // A finished tween set to play forwards has nowhere to go, so it is not counted; the frame
        // update skips it by the same test.
        case Operation::CountPlaying: return core.playing && !(core.complete && !core.backwards);
    }
    return false;
}

template <class Match>
int TweenManager::ApplyWhere(const Match& match, Operation operation) {
    int applied = 0;
    // Tweens that callbacks create meanwhile are not included.
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore& core = *active[i];
        if (!core.alive || core.nested || !match(core)) continue;
        if (ApplyOne(core, operation)) ++applied;
    }
    return applied;
}

int TweenManager::ApplyByTarget(const void* target, Operation operation) {
    // Null would match every tween that has no target, so it selects none.
    if (target == nullptr) return 0;
    return ApplyWhere([target](const TweenCore& c) { return c.target == target; }, operation);
}

int TweenManager::ApplyById(std::string_view id, Operation operation) {
    if (id.empty()) return 0;
    return ApplyWhere([id](const TweenCore& c) { return c.id == id; }, operation);
}

int TweenManager::ApplyToAll(Operation operation) {
    return ApplyWhere([](const TweenCore&) { return true; }, operation);
}

int TweenManager::PlayingCount() const {
    int playing = 0;
    for (const TweenCore* core : active)
        if (core->alive && !core->nested && core->playing && !(core->complete && !core->backwards)) ++playing;
    return playing;
}

// The state must not be 0: shifting and xoring 0 gives 0 again, and the generator would stay
// there. From any other state it does not reach 0.
uint32_t TweenManager::NextRandom() {
    // xorshift32
    uint32_t x = randomState;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    randomState = x;
    return x;
}

}  // namespace Platform::TweenDetail
