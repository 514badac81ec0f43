/*
 * Times spans per measurement type: a start stores a clock reading in a static map, and the
 * matching finish removes it and logs the difference.
 */
#include "Utils/TimeMeasurement.h"

#include <fmt/format.h>

#include "Platform/Time.h"
#include "Utils/Debugger/Debugger.h"

namespace Hexhold {

std::map<MeasurementType, double> TimeMeasurement::currentMeasurements;

void TimeMeasurement::StartMeasure(MeasurementType type) {
    // Starting a type again before it finishes overwrites its reading, so the span counts from the
    // latest start.
    currentMeasurements[type] = Platform::Time::realtimeSinceStartupAsDouble();
}

void TimeMeasurement::FinishMeasure(MeasurementType type) {
    auto it = currentMeasurements.find(type);
    if (it == currentMeasurements.end()) {
        Debugger::LogWarning(
            fmt::format("Attempt to finish measurement of not started {0} measurement", ToString(type)),
            LogsCategory::Measurements);
        return;
    }
    // Subtracted as doubles before narrowing, so large clock values cost no precision.
    const float elapsed = static_cast<float>(Platform::Time::realtimeSinceStartupAsDouble() - it->second);
    currentMeasurements.erase(it);
    Debugger::Log(fmt::format("Measured {0} time: {1} seconds", ToString(type), elapsed), LogsCategory::Measurements);
}

}  // namespace Hexhold
