#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Platform/FrameSystem.h"
#include "Platform/Tween/IdCounts.h"
#include "Platform/Tween/TweenCore.h"

namespace Platform {
class World;
}

namespace Platform::TweenDetail {

// Names a tween record: which manager, which slot, which use of that slot.
struct TweenRef {
    uint32_t manager = 0;
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const TweenRef&) const = default;
};

// The tweens of one world: pooled records, the per-frame update (after the components' Update),
// the controls, and the automatic kill of tweens whose object is destroyed. Made by its world on
// first use and owned by it, so a new world starts with no tweens.
class TweenManager final : public FrameSystem {
public:
    static constexpr int DefaultTweenerCapacity = 200;
    static constexpr int DefaultSequenceCapacity = 50;

    // The current world's manager (made when there is none yet).
    static TweenManager& Current();
    // The current world's manager, or null when it has none (or there is no world).
    static TweenManager* FindCurrent();
    // The live record a handle names, or null.
    static TweenCore* Resolve(const TweenRef& ref);

    explicit TweenManager(World& world);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void OnFrameUpdate() override;
    void OnObjectDestroyed(int gameObjectInstanceId) override;

    // A new playing record with the defaults of its kind; it first advances on the next frame.
    TweenCore& Create(TweenKind kind);
    TweenRef RefOf(const TweenCore& core) const { return {serial, core.slot, core.generation}; }

    // Controls of root tweens; nested tweens follow their sequence and ignore them.
    bool Kill(TweenCore& core, bool complete);
    bool Complete(TweenCore& core, bool withCallbacks);
    bool Rewind(TweenCore& core, bool includeDelay);
    bool Restart(TweenCore& core, bool includeDelay);
    bool Goto(TweenCore& core, float to, bool andPlay);
    bool Play(TweenCore& core);
    bool Pause(TweenCore& core);
    bool PlayDirection(TweenCore& core, bool backwards);

    // Sequence building; refused (with a warning) once the sequence has started or been nested.
    bool Insert(TweenCore& sequence, double atTime, TweenCore& tween, bool prepend);
    bool InsertCallback(TweenCore& sequence, double atTime, std::function<void()> callback);
    bool AddInterval(TweenCore& sequence, float interval, bool prepend);

    // Links a record to an object: destroying the object kills the record's root tween.
    void Link(TweenCore& core, int gameObjectInstanceId);

    enum class Operation {
        Kill,
        KillAndComplete,
        Complete,
        CompleteWithCallbacks,
        Rewind,
        Restart,
        Pause,
        Play,
        TogglePause,
        Count,
        CountPlaying
    };
    // Applies the operation to every live root tween with this target (or id, or to all) and
    // returns how many it applied to.
    int ApplyByTarget(const void* target, Operation operation);
    int ApplyById(std::string_view id, Operation operation);
    int ApplyToAll(Operation operation);

    void SetCapacity(int tweeners, int sequences);
    int TweenerCapacity() const { return tweenerCapacity; }
    int SequenceCapacity() const { return sequenceCapacity; }
    int ActiveCount() const { return liveTweeners + liveSequences; }
    int PlayingCount() const;

    // A seeded generator for shakes, apart from the game's Random so effects never change its draws.
    uint32_t NextRandom();

private:
    void Advance(TweenCore& core, float dt);
    bool ApplyOne(TweenCore& core, Operation operation);
    template <class Match>
    int ApplyWhere(const Match& match, Operation operation);
    void MarkDead(TweenCore& core);
    void Recycle(TweenCore& core);
    void Compact();
    void CountNew(TweenKind kind);
    void Reserve(size_t records);
    TweenCore& Record(uint32_t slot) const { return blocks[slot / BlockSize][slot % BlockSize]; }
    bool LinksTo(const TweenCore& core, int objectId) const;

    World& world;
    uint32_t serial;
    // Records live in fixed blocks: addresses never move, and running tweens sit side by side.
    static constexpr uint32_t BlockSize = 256;
    std::vector<std::unique_ptr<TweenCore[]>> blocks;
    uint32_t recordCount = 0;
    std::vector<uint32_t> freeRecords;  // popped from the back: lowest slot first
    std::vector<TweenCore*> active;     // root tweens in creation order (nested and dead ones leave on compaction)
    IdCounts linkCounts;                // object id -> live records linked to it
    int liveTweeners = 0;
    int liveSequences = 0;
    int tweenerCapacity = DefaultTweenerCapacity;
    int sequenceCapacity = DefaultSequenceCapacity;
    bool needsCompaction = false;
    uint32_t randomState = 0x9E3779B9u;
};

}  // namespace Platform::TweenDetail
