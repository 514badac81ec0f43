#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Component.h"

namespace Platform {

// A named moment of a clip, `time` seconds from its start (0 to the clip's length).
struct AnimationEvent {
    std::string name;
    float time = 0.0f;
};

// One state of an animator: a clip of `length` seconds that loops or plays once.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    // Any order: they fire by time, events at the same time in the order listed.
    std::vector<AnimationEvent> events;
    // A float parameter that multiplies the playback speed (0 holds the clip still); empty: none.
    std::string speedParameter;
    // A clip that plays once goes on to this state when it ends; empty: it holds its last frame.
    std::string next;
};

// A test of one parameter that a transition needs to hold.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.0f;

    static AnimatorCondition IsTrue(std::string name) { return {std::move(name), Mode::If, 0.0f}; }
    static AnimatorCondition IsFalse(std::string name) { return {std::move(name), Mode::IfNot, 0.0f}; }
    static AnimatorCondition Greater(std::string name, float value) { return {std::move(name), Mode::Greater, value}; }
    static AnimatorCondition Less(std::string name, float value) { return {std::move(name), Mode::Less, value}; }
};

// From a state (empty: any state) to another when its trigger is set and its conditions hold.
// A transition without a trigger is taken as soon as its conditions hold, but never into the state
// already playing (that would restart it every frame); a triggered one may restart its own state.
struct AnimatorTransition {
    std::string from;
    std::string trigger;
    std::string to;
    std::vector<AnimatorCondition> conditions;
};

// The states of an animated object and how it moves between them, defined with its prefab and
// shared by every instance.
struct AnimatorController {
    std::vector<AnimationClip> clips;             // each clip is the state of the same name
    std::string defaultState;                     // empty: the first clip
    std::vector<AnimatorTransition> transitions;  // checked in order; the first that holds is taken
    std::map<std::string, bool> defaultBools;
    std::map<std::string, float> defaultFloats;

    const AnimationClip* FindClip(const std::string& name) const;
    // Empty when sound, else what is wrong (a name that names no state, an event outside its clip…).
    std::string Validate() const;
};

enum class AnimatorUpdateMode {
    Normal,        // game time: stands still while the game is paused
    UnscaledTime,  // real frame time: for interface animations that play during a pause
};

// Implemented by components that want the animation events of the animator on their object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

// Named parameters that drive an object's animation clips. Triggers stay set until a transition
// consumes them (or ConsumeTrigger does). With a controller, each frame the animator takes the first
// transition that holds, then advances its clip by the frame's time and fires every event the
// play-head passes, in time order, once per pass: on the receivers on its object (in component
// order), then on the listeners added here (in order of addition).
class Animator : public Component {
public:
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // Consumes the trigger: true when it was set.
    bool ConsumeTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { bools.Set(name, value); }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats.Set(name, value); }
    float GetFloat(const std::string& name) const;
    // The triggers set, oldest first (for checks and tools); at least the last MaxTriggerHistory / 2.
    static constexpr size_t MaxTriggerHistory = 256;
    const std::vector<std::string>& TriggerHistory() const;

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Multiplies the playback of every clip; 0 or less holds it still.
    float speed = 1.0f;
    // false: when the animator is enabled again after being disabled (its object reused from a
    // pool, say) it starts over in its default state with the default parameter values.
    bool keepStateOnDisable = false;

    // Starts the default state. A controller that is not sound is refused with a logged error and
    // the animator keeps what it had.
    bool SetController(std::shared_ptr<const AnimatorController> controller);
    bool SetController(AnimatorController controller);
    const AnimatorController* Controller() const { return controller.get(); }

    // Starts the state from its beginning at once; false (with a logged error) for an unknown state.
    bool Play(const std::string& stateName);
    bool HasState(const std::string& stateName) const;
    // Empty without a controller.
    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& stateName) const { return CurrentStateName() == stateName; }
    // Seconds into the current pass of the clip.
    float CurrentStateTime() const { return stateTime; }
    // The passes completed plus the part of the current one (0 to 1 for a clip that plays once).
    float NormalizedTime() const;
    // A clip that plays once has reached its end and has no next state.
    bool IsCurrentStateFinished() const { return finished; }

    // Calls `listener(name)` for every event; returns an id for removal.
    int AddEventListener(std::function<void(const std::string&)> listener);
    void RemoveEventListener(int id);
    // Hands an event to the receivers and listeners as a clip would.
    void SendEvent(const std::string& name);

    // How many clip passes one frame may cover before the rest of its time is dropped.
    static constexpr int MaxPassesPerFrame = 10000;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Named values in a small flat table: an animator has a handful, looked up by name, and setting
    // or clearing one (a trigger on every shot, the defaults again when a pooled object comes back)
    // must not allocate once the table has held that many names. Slots past `count` keep their
    // strings for reuse.
    template <class V>
    class Parameters {
    public:
        const V* Find(const std::string& name) const {
            for (size_t i = 0; i < count; ++i)
                if (items[i].first == name) return &items[i].second;
            return nullptr;
        }
        void Set(const std::string& name, V value) {
            for (size_t i = 0; i < count; ++i)
                if (items[i].first == name) {
                    items[i].second = value;
                    return;
                }
            if (count == items.size()) {
                items.emplace_back(name, value);
            } else {
                items[count].first = name;  // reuses the slot's string
                items[count].second = value;
            }
            ++count;
        }
        bool Erase(const std::string& name) {
            for (size_t i = 0; i < count; ++i)
                if (items[i].first == name) {
                    std::swap(items[i], items[--count]);
                    return true;
                }
            return false;
        }
        void Clear() { count = 0; }
        void Reserve(size_t names) { items.reserve(names); }

    private:
        std::vector<std::pair<std::string, V>> items;
        size_t count = 0;
    };
    void EnterState(int clipIndex);
    void ResetToDefaults();
    void TakeTransition();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    float PlaybackSpeed(const AnimationClip& clip) const;
    void Advance(float seconds);
    // Fires the current clip's events in [from, to) (or [from, to] when `includeEnd`). False when an
    // event handler changed the state or switched the animator off, so the frame goes no further.
    bool FireEvents(float from, float to, bool includeEnd);
    int IndexOf(const std::string& stateName) const;
    std::string OwnerName() const;

    Parameters<bool> triggers;  // only those set
    Parameters<bool> bools;
    Parameters<float> floats;
    // The history as the last MaxTriggerHistory triggers in a ring, each kept as its place in a
    // table of the names set so far: a trigger set on every hit copies no string and, once the ring
    // is made, allocates nothing. The list of names is put together only when asked for.
    void RecordTrigger(const std::string& name);
    static constexpr size_t TriggerRoom = 4;
    std::vector<std::string> triggerNames;
    std::vector<uint16_t> historyRing;
    size_t historyStart = 0;
    size_t historyCount = 0;
    mutable std::vector<std::string> historyList;

    std::shared_ptr<const AnimatorController> controller;
    // What the animator works out once from its controller: per clip its events sorted by time,
    // and per transition the states it leaves from (-1: any) and goes to, so that a frame compares
    // numbers instead of names. Shared, so a pass keeps it while a handler replaces the controller.
    struct Compiled {
        std::vector<std::vector<size_t>> eventOrder;
        std::vector<int> transitionFrom;
        std::vector<int> transitionTo;
    };
    std::shared_ptr<const Compiled> compiled;
    int current = -1;
    float stateTime = 0.0f;
    int completedLoops = 0;
    bool finished = false;
    uint64_t generation = 0;  // changes with every state entered
    bool wasDisabled = false;

    struct Listener {
        int id;
        std::shared_ptr<std::function<void(const std::string&)>> call;
    };
    std::vector<Listener> listeners;
    int nextListenerId = 1;
    // What one event hands out: the receivers and listeners as they were when it started. Kept per
    // depth of nested events (a handler may send another) and reused.
    struct EventDispatch {
        std::vector<AnimationEventReceiver*> receivers;
        std::vector<Listener> listeners;
    };
    std::vector<std::unique_ptr<EventDispatch>> dispatches;
    size_t dispatchDepth = 0;
    std::set<std::string> warnedEvents;
};

}  // namespace Platform
