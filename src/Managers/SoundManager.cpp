/*
 * Plays short sounds and one looping music track on audio sources taken from a shared pool, which
 * Init has to build first. PlaySound picks a random clip for a sound type, counts its running
 * instances, and starts a timed routine that takes the count down and gives the source back.
 * PlayMusic holds its source until another type is chosen, with a low-pass filter on it that
 * ApplyLowPass slides between two cutoffs. Loaded clips are cached by path, and source objects are
 * tracked by id because they may be destroyed before the manager is done with them.
 */
#include "Managers/SoundManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <string>

#include "Options/Config.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioLowPassFilter.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/GameObject.h"
#include "Platform/Resources.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/World.h"
#include "Utils/CoroutineExecutor.h"
#include "Utils/Debugger/Debugger.h"

namespace Hexhold {

SoundManager* SoundManager::Instance = nullptr;

namespace {
// Checks for a world first, because the pool may be disposed of after the world has gone.
Platform::GameObject* Alive(int objectId) {
    return Platform::World::HasCurrent() ? Platform::World::Current().FindObject(objectId) : nullptr;
}
}  // namespace

SoundManager::~SoundManager() {
    if (Instance == this) Instance = nullptr;
    soundsPool.reset();  // its disposal reads sourceObjects
}

void SoundManager::Init() {
    Instance = this;
    soundsPool = std::make_unique<Platform::ObjectPool<Platform::AudioSource>>(
        Platform::ObjectPool<Platform::AudioSource>::Functions{
            [this] { return CreateSource(); }, [](Platform::AudioSource* s) { s->gameObject()->SetActive(true); },
            [](Platform::AudioSource* s) { s->Stop(); },
            [this](Platform::AudioSource* s) {
                // At the world's end the source may already be gone with its object.
                auto it = sourceObjects.find(s);
                if (it == sourceObjects.end()) return;
                // Here s is only a map key and is never dereferenced; the object is found by the
                // id noted in CreateSource.
                if (Platform::GameObject* go = Alive(it->second)) Platform::Destroy(go);
                sourceObjects.erase(it);
            }},
        true, 10, 10000);
}

Platform::Transform* SoundManager::SourcesParent() {
    // The holder is looked up by id on each call, so a new one is made if the old one was
    // destroyed. It is marked to outlive scene changes, and the pooled sources are created under
    // it.
    if (Platform::GameObject* found = Platform::World::Current().FindObject(sourcesParentId)) return found->transform();
    Platform::GameObject* holder = Platform::GameObject::Create("SoundSources");
    Platform::DontDestroyOnLoad(holder);
    sourcesParentId = holder->GetInstanceID();
    return holder->transform();
}

Platform::AudioSource* SoundManager::CreateSource() {
    Platform::GameObject* go = Platform::GameObject::Create("SoundSource", SourcesParent());
    go->name.reserve(64);  // each sound writes its own name here ("Sound_ShotMachineGun_...")
    auto* source = go->AddComponent<Platform::AudioSource>();
    sourceObjects[source] = go->GetInstanceID();
    return source;
}

void SoundManager::ReleaseSource(Platform::AudioSource* source) {
    if (source == nullptr || soundsPool == nullptr) return;
    soundsPool->Release(source);
    source->gameObject()->SetActive(false);
}

std::shared_ptr<Platform::AudioClip> SoundManager::Clip(const std::string& path) {
    auto it = clips.find(path);
    // A failed load is cached as null too, so a bad path is tried once and not on every sound.
    if (it == clips.end()) it = clips.emplace(path, Platform::Resources::Load<Platform::AudioClip>(path)).first;
    return it->second;
}

// For count 3, a draw of 0.5 gives just under 1.5 and so index 1. The factor just below 1 keeps
// the highest draw from rounding up to count itself.
int SoundManager::DrawIndex(int count) {
    return count <= 1 ? 0 : static_cast<int>(DrawRange(0.0f, 1.0f) * static_cast<float>(count) * 0.99999f);
}

// The state has to start non-zero: from zero the shifts yield zero again, and the result would be
// min each time.
float SoundManager::DrawRange(float min, float max) {
    // xorshift32: small, and enough for choosing clips and detuning them.
    drawState ^= drawState << 13;
    drawState ^= drawState >> 17;
    drawState ^= drawState << 5;
    // The top 24 bits convert to float exactly, so the fraction stays below 1. A state of
    // 0x80000000 gives 0.5, which in the range 0.5 to 1.5 yields 1.0.
    return min + (max - min) * static_cast<float>(drawState >> 8) / static_cast<float>(1u << 24);
}

int SoundManager::CurrentSoundsAmount(SoundType type) const {
    auto it = currentSoundsAmount.find(type);
    return it == currentSoundsAmount.end() ? 0 : std::max(0, it->second);
}

// At zero this stores -1, which CurrentSoundsAmount reads as 0 and the next sound played
// overwrites with 1, so stray counts do not add up.
void SoundManager::CountOff(SoundType type) { currentSoundsAmount[type] = CurrentSoundsAmount(type) - 1; }

void SoundManager::PlaySound(SoundType type) {
    if (!SoundEnabled) return;
    const SoundConfig* sound = nullptr;
    for (const SoundConfig& entry : config->SoundsConfig().Sounds)
        if (entry.Type == type) {
            sound = &entry;
            break;
        }
    if (sound == nullptr) {
        Debugger::LogError(fmt::format("Missing sound {0} category in SoundsConfig!", ToString(type)),
                           LogsCategory::SoundsManager);
        return;
    }
    if (sound->AudioClips.empty()) {
        Debugger::LogError(fmt::format("Missing any sound Audio Clips of {0} type in SoundsConfig!", ToString(type)),
                           LogsCategory::SoundsManager);
        return;
    }
    const int playing = CurrentSoundsAmount(type);
    // At the limit a request is dropped, not queued: with InstancesLimit 3, a fourth overlapping
    // sound is not heard.
    if (playing >= sound->InstancesLimit || soundsPool == nullptr) return;
    const std::string& path =
        sound->AudioClips[static_cast<size_t>(DrawIndex(static_cast<int>(sound->AudioClips.size())))];
    std::shared_ptr<Platform::AudioClip> clip = Clip(path);
    if (clip == nullptr) return;  // the loader has said what is wrong with the file
    // Raised only once the clip is there, since ReleaseAfter takes it down again; a return before
    // that routine starts must not leave a count behind.
    currentSoundsAmount[type] = playing + 1;
    Platform::AudioSource* source = soundsPool->Get();
    // Written into the pooled object's own name, whose room is kept from its last sound.
    std::string& name = source->gameObject()->name;
    name.clear();
    fmt::format_to(std::back_inserter(name), "Sound_{0}_{1}", ToString(type), clip->name);
    source->clip = clip;
    source->volume = sound->Volume;
    source->loop = false;
    float delay = 0.0f;
    if (playing == 0) {
        source->pitch = 1.0f;
        source->Play();
    } else {
        // Overlapping copies are detuned and started 0.02 to 0.05 seconds late, so that they do
        // not coincide exactly with one already playing.
        source->pitch = DrawRange(0.5f, 1.5f);
        delay = DrawRange(0.02f, 0.05f);
        source->PlayDelayed(delay);
    }
    // The routine gets the object's id, not the source pointer, which could dangle by the time the
    // wait ends.
    CoroutineExecutor::StartPersistent(
        ReleaseAfter(type, source->gameObject()->GetInstanceID(), delay + clip->length()));
}

Platform::Routine SoundManager::ReleaseAfter(SoundType type, int sourceObject, float seconds) {
    co_await Platform::WaitForSecondsRealtime(seconds);
    // Counted off before the lookup, so the type gets its slot back even when the object has been
    // destroyed.
    CountOff(type);
    if (Platform::GameObject* go = Platform::World::Current().FindObject(sourceObject))
        ReleaseSource(go->GetComponent<Platform::AudioSource>());
}

void SoundManager::PlayMusic(MusicType type) {
    const MusicConfig* music = nullptr;
    for (const MusicConfig& entry : config->SoundsConfig().Music)
        if (entry.Type == type) {
            music = &entry;
            break;
        }
    if (music == nullptr) {
        Debugger::LogError(fmt::format("Missing music {0} category in SoundsConfig!", ToString(type)),
                           LogsCategory::SoundsManager);
        return;
    }
    if (music->AudioClips.empty()) {
        Debugger::LogError(fmt::format("Missing any music Audio Clips of {0} type in SoundsConfig!", ToString(type)),
                           LogsCategory::SoundsManager);
        return;
    }
    if (type == currentMusicType) {
        Debugger::LogError(fmt::format("Attempt to play the music of the same type: {0}, cancelled", ToString(type)),
                           LogsCategory::SoundsManager);
        return;
    }
    if (soundsPool == nullptr) return;
    if (currentMusicSource != nullptr) {
        // Order matters: the tween's lambdas hold the filter pointer, so the tween is killed
        // before the filter is destroyed. The filter goes before the source returns to the pool,
        // or a later sound would play through it.
        currentCutOutTween.Kill();
        if (currentMusicLowPassFilter != nullptr) Platform::Destroy(currentMusicLowPassFilter);
        currentMusicLowPassFilter = nullptr;
        ReleaseSource(currentMusicSource);
        currentMusicSource = nullptr;
    }
    currentMusicType = type;
    const std::string& path =
        music->AudioClips[static_cast<size_t>(DrawIndex(static_cast<int>(music->AudioClips.size())))];
    std::shared_ptr<Platform::AudioClip> clip = Clip(path);
    Platform::AudioSource* source = soundsPool->Get();
    source->clip = clip;
    source->volume = std::clamp(music->Volume, 0.0f, 1.0f);
    source->pitch = 1.0f;
    source->gameObject()->name = fmt::format("Music_{0}_{1}", ToString(type), clip != nullptr ? clip->name : "");
    currentMusicLowPassFilter = source->gameObject()->AddComponent<Platform::AudioLowPassFilter>();
    currentMusicLowPassFilter->SetCutoffFrequency(lpfRange.y);
    source->loop = true;
    if (MusicEnabled) source->Play();
    currentMusicSource = source;
}

void SoundManager::ApplyLowPass(bool isLowPass) {
    // The panels' requests are logged as they change, music or not, so that a run's log shows them.
    if (lowPassRequested != isLowPass)
        Debugger::Log(isLowPass ? "Music low-pass on" : "Music low-pass off", LogsCategory::SoundsManager);
    lowPassRequested = isLowPass;
    if (currentMusicLowPassFilter == nullptr) return;
    currentCutOutTween.Kill();
    Platform::AudioLowPassFilter* filter = currentMusicLowPassFilter;
    // The tween starts from the cutoff the filter has now, so reversing halfway glides back
    // without a jump.
    currentCutOutTween = Platform::Tweens::To([filter] { return filter->cutoffFrequency(); },
                                              [filter](float hertz) { filter->SetCutoffFrequency(hertz); },
                                              isLowPass ? lpfRange.x : lpfRange.y, FILTER_TIME)
                             .SetUpdate(true)
                             .SetLink(filter->gameObject());
}

void SoundManager::SetMusicEnabled(bool isEnabled) {
    MusicEnabled = isEnabled;
    if (currentMusicSource == nullptr) return;
    // A track paused here resumes from where it stopped; the paused test comes first so that it is
    // not restarted through Play.
    if (!isEnabled)
        currentMusicSource->Pause();
    else if (currentMusicSource->isPaused())
        currentMusicSource->UnPause();
    else if (!currentMusicSource->isPlaying())
        currentMusicSource->Play();  // the track was chosen while music was off
}

}  // namespace Hexhold
