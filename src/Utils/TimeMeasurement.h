#pragma once
#include <map>

namespace Hexhold {

enum class MeasurementType : int { Startup = 0 };
const char* ToString(MeasurementType type);

// Named spans of real time, logged when they finish.
class TimeMeasurement {
public:
    static void StartMeasure(MeasurementType type);
    static void FinishMeasure(MeasurementType type);

private:
    static std::map<MeasurementType, double> currentMeasurements;
};

}  // namespace Hexhold
