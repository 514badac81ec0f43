#pragma once
#include <map>

#include "Types/MeasurementType.h"

namespace Hexhold {

// Named spans of real time, logged when they finish.
class TimeMeasurement {
public:
    static void StartMeasure(MeasurementType type);
    static void FinishMeasure(MeasurementType type);

private:
    static std::map<MeasurementType, double> currentMeasurements;
};

}  // namespace Hexhold
