/*
 * Reads and writes the clock of whichever world is current. Nothing is stored here, so switching
 * worlds switches every reading and setting at once.
 */
#include "Platform/Time.h"

#include "Platform/World.h"

namespace Platform {

namespace {
// Hands back a reference, so the setters below change the world's own clock.
World::Clock& C() { return World::Current().GetClock(); }
}  // namespace

float Time::deltaTime() { return C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::timeScale() { return C().timeScale; }
// A negative scale is stored as 0: -0.5 stops scaled time instead of reversing it.
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
float Time::time() { return static_cast<float>(C().time); }
double Time::timeAsDouble() { return C().time; }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
double Time::unscaledTimeAsDouble() { return C().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtime); }
double Time::realtimeSinceStartupAsDouble() { return C().realtime; }
int Time::frameCount() { return C().frameCount; }
int Time::targetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { C().targetFrameRate = fps; }

}  // namespace Platform
