/*
 * Plays a controller's clips as a state machine: one clip is current, time moves through it, and
 * its events go out as they are passed. SetController checks the definition, resolves state names
 * to indices and enters the default state. Each Update takes at most one transition, then advances
 * the time, which may run through several loops or follow-on clips. Triggers, bools and floats
 * steer the transitions and the playback speed. Event handlers may change the state or the
 * controller in the middle of a frame, so EnterState counts a generation that the event code
 * compares to notice it.
 */
#include "Platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Time.h"

namespace Platform {

// ---- AnimatorController ----

const AnimationClip* AnimatorController::FindClip(const std::string& name) const {
    for (const AnimationClip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

// Returns the first problem found as text, or an empty string for a sound controller.
// SetController refuses a controller with a problem, so the playback code looks up follow-on and
// target states without checking for -1.
std::string AnimatorController::Validate() const {
    if (clips.empty()) return "it has no clips";
    for (size_t i = 0; i < clips.size(); ++i) {
        const AnimationClip& clip = clips[i];
        if (clip.name.empty()) return "clip " + std::to_string(i) + " has no name";
        for (size_t j = 0; j < i; ++j)
            if (clips[j].name == clip.name) return "two clips are named \"" + clip.name + "\"";
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused too; infinity is caught by isfinite.
        if (!(clip.length >= 0.0f) || !std::isfinite(clip.length))
            return "clip \"" + clip.name + "\" has length " + std::to_string(clip.length);
        // A looping clip of no length would pass its events endlessly in one frame.
        if (clip.loop && clip.length <= 0.0f) return "clip \"" + clip.name + "\" loops but has no length";
        for (const AnimationEvent& e : clip.events) {
            if (e.name.empty()) return "clip \"" + clip.name + "\" has an event without a name";
            if (!(e.time >= 0.0f && e.time <= clip.length))
                return "event \"" + e.name + "\" of clip \"" + clip.name + "\" is at " + std::to_string(e.time) +
                       " s, outside the clip's " + std::to_string(clip.length) + " s";
        }
        if (!clip.next.empty() && FindClip(clip.next) == nullptr)
            return "clip \"" + clip.name + "\" goes on to \"" + clip.next + "\", which is no state";
        if (!clip.next.empty() && clip.loop)
            return "clip \"" + clip.name + "\" loops, so it never goes on to \"" + clip.next + "\"";
    }
    if (!defaultState.empty() && FindClip(defaultState) == nullptr)
        return "the default state \"" + defaultState + "\" is no state";
    for (size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& t = transitions[i];
        const std::string which = "transition " + std::to_string(i);
        if (!t.from.empty() && FindClip(t.from) == nullptr)
            return which + " starts from \"" + t.from + "\", which is no state";
        if (FindClip(t.to) == nullptr) return which + " leads to \"" + t.to + "\", which is no state";
        // Such a transition would be taken whenever its target is not already the current state.
        if (t.trigger.empty() && t.conditions.empty()) return which + " has neither a trigger nor a condition";
        for (const AnimatorCondition& c : t.conditions)
            if (c.parameter.empty()) return which + " has a condition without a parameter";
    }
    return {};
}

// ---- Animator: parameters ----

void Animator::SetTrigger(const std::string& name) {
    triggers.Set(name, true);
    RecordTrigger(name);
}

// The history is a ring of indices into triggerNames, so a repeated trigger stores a number and
// not another string.
void Animator::RecordTrigger(const std::string& name) {
    // Pooled objects live many lives: only the recent past is kept, so the history cannot grow
    // forever; neither can the names, which start again from the ring's when there are too many.
    size_t index = 0;
    while (index < triggerNames.size() && triggerNames[index] != name) ++index;
    if (index == triggerNames.size()) {
        if (triggerNames.size() >= 2 * MaxTriggerHistory) {
            // The names are copied out before the table is cleared, because the ring's indices
            // point into it. At most MaxTriggerHistory names come back, half the limit, so the
            // nested calls do not start another rebuild.
            std::vector<std::string> kept = TriggerHistory();
            triggerNames.clear();
            historyCount = 0;
            historyStart = 0;
            for (const std::string& n : kept) RecordTrigger(n);
            RecordTrigger(name);
            return;
        }
        triggerNames.push_back(name);
    }
    if (historyRing.empty()) historyRing.assign(MaxTriggerHistory, 0);
    // While the ring is filling, this is the first free slot. Once full, it is the oldest entry's:
    // with historyStart at 3 the write lands in slot 3, and historyStart then moves to 4.
    historyRing[(historyStart + historyCount) % MaxTriggerHistory] = static_cast<uint16_t>(index);
    if (historyCount < MaxTriggerHistory)
        ++historyCount;
    else
        historyStart = (historyStart + 1) % MaxTriggerHistory;
}

// Oldest first. The list is a shared buffer refilled by each call, so a returned reference shows
// the newer history after the next call.
const std::vector<std::string>& Animator::TriggerHistory() const {
    historyList.clear();
    for (size_t i = 0; i < historyCount; ++i)
        historyList.push_back(triggerNames[historyRing[(historyStart + i) % MaxTriggerHistory]]);
    return historyList;
}

// A trigger that is not set is not kept, so the triggers tested every frame are found in an empty
// table.
void Animator::ResetTrigger(const std::string& name) { triggers.Erase(name); }

bool Animator::IsTriggerSet(const std::string& name) const {
    const bool* set = triggers.Find(name);
    return set != nullptr && *set;
}

bool Animator::ConsumeTrigger(const std::string& name) {
    const bool set = IsTriggerSet(name);
    triggers.Erase(name);
    return set;
}

bool Animator::GetBool(const std::string& name) const {
    const bool* value = bools.Find(name);
    return value != nullptr && *value;
}

float Animator::GetFloat(const std::string& name) const {
    const float* value = floats.Find(name);
    return value != nullptr ? *value : 0.0f;
}

// ---- Animator: states ----

bool Animator::SetController(AnimatorController definition) {
    return SetController(std::make_shared<const AnimatorController>(std::move(definition)));
}

// A refused definition returns before anything is changed, so the previous controller keeps
// playing. An accepted one keeps parameter values that are already set and restarts from the
// default state.
bool Animator::SetController(std::shared_ptr<const AnimatorController> definition) {
    if (definition == nullptr) {
        Log::Error("Animator on '" + OwnerName() + "': no controller was given.");
        return false;
    }
    if (const std::string problem = definition->Validate(); !problem.empty()) {
        Log::Error("Animator on '" + OwnerName() + "': the controller was refused: " + problem + ".");
        return false;
    }
    controller = std::move(definition);
    // The trigger history's ring, and room for a few triggers' names, are made with the
    // controller, as the object is built, rather than at the first hit of a battle.
    if (historyRing.empty()) historyRing.assign(MaxTriggerHistory, 0);
    triggerNames.reserve(TriggerRoom);
    triggers.Reserve(TriggerRoom);
    // A fresh object is built rather than the old one changed, because FireEvents may still be
    // walking the old order when a handler calls this.
    auto made = std::make_shared<Compiled>();
    made->eventOrder.resize(controller->clips.size());
    for (size_t c = 0; c < controller->clips.size(); ++c) {
        const auto& events = controller->clips[c].events;
        std::vector<size_t>& order = made->eventOrder[c];
        for (size_t e = 0; e < events.size(); ++e) order.push_back(e);
        // Events are played by index in time order, and the stable sort keeps events at the same
        // time in their listed order: times 0.5, 0.2, 0.5 give the order 1, 0, 2.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return events[a].time < events[b].time; });
    }
    // Sound controllers name only states that exist, and no two states alike.
    for (const AnimatorTransition& t : controller->transitions) {
        // -1 stands for a transition that may start from any state.
        made->transitionFrom.push_back(t.from.empty() ? -1 : IndexOf(t.from));
        made->transitionTo.push_back(IndexOf(t.to));
    }
    compiled = std::move(made);
    for (const auto& [name, value] : controller->defaultBools)
        if (bools.Find(name) == nullptr) bools.Set(name, value);
    for (const auto& [name, value] : controller->defaultFloats)
        if (floats.Find(name) == nullptr) floats.Set(name, value);
    EnterState(controller->defaultState.empty() ? 0 : IndexOf(controller->defaultState));
    return true;
}

// Playing the state that is already current restarts it from time zero.
bool Animator::Play(const std::string& stateName) {
    const int index = IndexOf(stateName);
    if (index < 0) {
        Log::Error("Animator on '" + OwnerName() + "': there is no state \"" + stateName + "\" to play.");
        return false;
    }
    EnterState(index);
    return true;
}

bool Animator::HasState(const std::string& stateName) const { return IndexOf(stateName) >= 0; }

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return controller != nullptr && current >= 0 ? controller->clips[size_t(current)].name : none;
}

// Whole loops plus the fraction of the current pass: two completed loops and 0.25 s into a 0.5 s
// clip give 2.5. A clip of no length has no fraction, so it reads 0 until finished and then 1.
float Animator::NormalizedTime() const {
    if (controller == nullptr || current < 0) return 0.0f;
    const AnimationClip& clip = controller->clips[size_t(current)];
    if (clip.length <= 0.0f) return finished ? 1.0f : 0.0f;
    return float(completedLoops) + stateTime / clip.length;
}

int Animator::IndexOf(const std::string& stateName) const {
    if (controller == nullptr) return -1;
    for (size_t i = 0; i < controller->clips.size(); ++i)
        if (controller->clips[i].name == stateName) return int(i);
    return -1;
}

void Animator::EnterState(int clipIndex) {
    current = clipIndex;
    stateTime = 0.0f;
    completedLoops = 0;
    finished = false;
    // Counted even when the same state is entered again, so FireEvents can tell a restart from no
    // change.
    ++generation;
}

// Unlike SetController, this drops the values already set before applying the defaults. The
// trigger history is left alone.
void Animator::ResetToDefaults() {
    triggers.Clear();
    bools.Clear();
    floats.Clear();
    if (controller == nullptr) return;
    for (const auto& [name, value] : controller->defaultBools) bools.Set(name, value);
    for (const auto& [name, value] : controller->defaultFloats) floats.Set(name, value);
    EnterState(controller->defaultState.empty() ? 0 : IndexOf(controller->defaultState));
}

// ---- Animator: frame ----

void Animator::OnEnable() {
    // Only an enable that follows a disable resets, so parameters set before the first enable
    // survive it.
    if (wasDisabled && !keepStateOnDisable) ResetToDefaults();
    wasDisabled = false;
}

void Animator::OnDisable() { wasDisabled = true; }

void Animator::Update() {
    if (controller == nullptr || current < 0) return;
    // Transitions come before time, so a state entered here already plays this frame's time.
    TakeTransition();
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// An empty list holds. A parameter that was never set reads as false or 0, so IfNot holds for it.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        bool holds = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If: holds = GetBool(c.parameter); break;
            case AnimatorCondition::Mode::IfNot: holds = !GetBool(c.parameter); break;
            case AnimatorCondition::Mode::Greater: holds = GetFloat(c.parameter) > c.threshold; break;
            case AnimatorCondition::Mode::Less: holds = GetFloat(c.parameter) < c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// The first transition in list order that qualifies wins, and the rest wait for the next Update.
void Animator::TakeTransition() {
    const auto& transitions = controller->transitions;
    for (size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& t = transitions[i];
        const int from = compiled->transitionFrom[i], to = compiled->transitionTo[i];
        if (from >= 0 && from != current) continue;
        // Without a trigger, a transition into the current state is skipped, or it would restart
        // that state every frame while its conditions hold. A triggered one may re-enter it.
        if (t.trigger.empty() ? to == current : !IsTriggerSet(t.trigger)) continue;
        if (!ConditionsHold(t)) continue;
        // The trigger is spent only once the conditions hold as well; until then it stays set for
        // later frames.
        if (!t.trigger.empty()) ConsumeTrigger(t.trigger);
        EnterState(to);
        return;
    }
}

float Animator::PlaybackSpeed(const AnimationClip& clip) const {
    float s = speed;
    if (!clip.speedParameter.empty()) s *= GetFloat(clip.speedParameter);
    // Zero, negative and non-finite speeds all pause the clip, as does a speed parameter that was
    // never set.
    return s > 0.0f && std::isfinite(s) ? s : 0.0f;
}

// Splits the frame's time at clip ends. For a looping 1 s clip at 0.8 s with speed 2 and 0.3 s
// left, the end would be 1.4; reaching 1.0 costs 0.1 s, and the other 0.2 s carries the next pass
// to 0.4.
void Animator::Advance(float seconds) {
    float left = seconds;  // animator seconds still to play this frame
    // The limit matters for clips of no length that lead on to each other: they use up no time, so
    // the loop would never end by itself.
    for (int pass = 0; pass < MaxPassesPerFrame; ++pass) {
        if (!(left > 0.0f) || finished) return;
        const AnimationClip& clip = controller->clips[size_t(current)];
        const float clipSpeed = PlaybackSpeed(clip);
        if (clipSpeed <= 0.0f) return;
        const float end = stateTime + left * clipSpeed;
        if (end < clip.length) {
            const float from = stateTime;
            // Stored before the events go out, because a handler that enters another state resets
            // stateTime and a later write would undo that.
            stateTime = end;
            FireEvents(from, end, false);
            return;
        }
        left = std::max(0.0f, left - (clip.length - stateTime) / clipSpeed);
        const float from = stateTime;
        stateTime = clip.length;
        // After a false return the clip reference may belong to a controller that a handler has
        // replaced, so it must not be read again.
        if (!FireEvents(from, clip.length, true)) return;
        if (clip.loop) {
            stateTime = 0.0f;
            ++completedLoops;
            continue;
        }
        finished = true;
        if (clip.next.empty()) return;
        EnterState(IndexOf(clip.next));
    }
    Log::Warning("Animator on '" + OwnerName() + "': one frame covered more than " + std::to_string(MaxPassesPerFrame) +
                 " clip passes; the rest of its time was dropped.");
}

// Sends the events from `from` up to, but not including, `to`; the end itself counts only when the
// clip's end is reached. An event exactly on a frame boundary thus goes out once, in the following
// pass. Returns false when a handler entered a state or the animator is no longer active, which
// ends the frame's playback.
bool Animator::FireEvents(float from, float to, bool includeEnd) {
    const uint64_t passGeneration = generation;
    const auto& events = controller->clips[size_t(current)].events;
    // Most clips have no events; they need neither the controller kept nor the order copied.
    if (events.empty()) return true;
    // The controller and its event order stay alive while its events are handed out, even if a
    // handler replaces them.
    const std::shared_ptr<const AnimatorController> keep = controller;
    const std::shared_ptr<const Compiled> keepOrder = compiled;
    for (size_t index : keepOrder->eventOrder[size_t(current)]) {
        const AnimationEvent& e = events[index];
        if (e.time < from) continue;
        // The order is sorted by time, so nothing later can fall in the range either.
        if (e.time > to || (!includeEnd && e.time == to)) break;
        SendEvent(e.name);
        if (generation != passGeneration || !isActiveAndEnabled()) return false;
    }
    return true;
}

// ---- Animator: events ----

int Animator::AddEventListener(std::function<void(const std::string&)> listener) {
    const int id = nextListenerId++;
    // The call is held by shared pointer, so a listener that removes itself while running stays
    // alive through the snapshot in SendEvent.
    listeners.push_back({id, std::make_shared<std::function<void(const std::string&)>>(std::move(listener))});
    return id;
}

void Animator::RemoveEventListener(int id) {
    std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
}

// A handler may cause another event before this one is done, so each nesting depth has its own
// reusable buffers. They are held by pointer, which keeps the references below valid when a deeper
// call grows the list.
void Animator::SendEvent(const std::string& name) {
    if (dispatchDepth == dispatches.size()) dispatches.push_back(std::make_unique<EventDispatch>());
    EventDispatch& dispatch = *dispatches[dispatchDepth];
    std::vector<AnimationEventReceiver*>& receivers = dispatch.receivers;
    std::vector<Listener>& snapshot = dispatch.listeners;
    receivers.clear();
    if (gameObject() != nullptr) gameObject()->GetComponents(receivers);
    // Listeners are called from this copy, so one added during the event is not called until the
    // next.
    snapshot.assign(listeners.begin(), listeners.end());
    if (receivers.empty() && snapshot.empty()) {
        // The insert succeeds only the first time, so each unheard event name is warned about
        // once.
        if (warnedEvents.insert(name).second)
            Log::Warning("Animator on '" + OwnerName() + "': animation event \"" + name + "\" has no receiver.");
        return;
    }
    ++dispatchDepth;
    for (AnimationEventReceiver* receiver : receivers) receiver->OnAnimationEvent(name);
    for (const Listener& l : snapshot) {
        // A listener removed by an earlier one in this dispatch is not called any more.
        const bool stillAdded =
            std::any_of(listeners.begin(), listeners.end(), [&](const Listener& x) { return x.id == l.id; });
        if (stillAdded) (*l.call)(name);
    }
    snapshot.clear();  // the listeners' calls are not held past the event
    --dispatchDepth;
}

std::string Animator::OwnerName() const {
    return gameObject() != nullptr ? gameObject()->name : std::string("(no object)");
}

}  // namespace Platform
