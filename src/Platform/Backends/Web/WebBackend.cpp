// The browser's stand-ins for the desktop window and sound device: the page's canvas, and OpenAL on
// the page's audio, which starts with the first touch.
#include <emscripten.h>

#include <string>

#include "Platform/Backends/Gl/AlAudioBackend.h"
#include "Platform/Backends/Gl/GlBackend.h"
#include "Platform/Backends/Web/WebVideoBackend.h"
#include "Platform/KeyValueStore.h"

namespace {

// Browsers keep a page's audio suspended until the player touches it; emscripten resumes it on a
// touch's start, which does not count as a gesture on phones (its end does). A page put away
// (another tab or app) stops its frames, and its sound with them until it is back.
// JavaScript inside: the C++ layout would break it (=== into == =).
// clang-format off
EM_JS(void, hexhold_resume_audio_on_gesture, (), {
    var each = function(action) {
        if (typeof AL == 'undefined' || !AL.contexts) return;
        for (var id in AL.contexts) {
            var context = AL.contexts[id];
            if (context && context.audioCtx) action(context.audioCtx);
        }
    };
    var resume = function() {
        if (document.hidden) return;
        each(function(audio) {
            if (audio.state === 'suspended') audio.resume();
        });
    };
    ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function(type) {
        document.addEventListener(type, resume, true);
    });
    document.addEventListener('visibilitychange', function() {
        if (document.hidden) {
            each(function(audio) {
                if (audio.state === 'running') audio.suspend();
            });
        } else {
            resume();
        }
    });
});
// clang-format on

// Without a canvas to draw on the page would stay blank: it says why instead (index.html).
// JavaScript inside: the C++ layout would break it (=== into == =).
// clang-format off
EM_JS(void, hexhold_cannot_start, (const char* reason), {
    if (Module['hexholdCannotStart']) Module['hexholdCannotStart'](UTF8ToString(reason));
});
// clang-format on

// The save's folder lives in memory, filled from IndexedDB before main (web/pre.js).
// JavaScript inside: the C++ layout would break it (=== into == =).
// clang-format off
EM_JS(void, hexhold_persist_saves, (), { Module['hexholdPersist'](); });
// clang-format on

}  // namespace

namespace Platform {

std::unique_ptr<VideoBackend> CreateGlVideoBackend(int width, int height, std::string* error) {
    KeyValueStore::SetPersistHook(hexhold_persist_saves);
    std::string reason;
    auto video = WebVideoBackend::Create(width, height, &reason);
    if (!video) hexhold_cannot_start("it has no WebGL2");
    if (error) *error = reason;
    return video;
}

std::unique_ptr<AudioBackend> CreateAlAudioBackend() {
    auto audio = std::make_unique<AlAudioBackend>();
    hexhold_resume_audio_on_gesture();
    return audio;
}

}  // namespace Platform
