/*
 * Converts measurement types by table; "Startup" is the one name that parses.
 */
#include "Types/MeasurementType.h"

namespace Hexhold {

const char* ToString(MeasurementType type) { return NameOf(MeasurementTypeNames, type); }

bool TryParse(const std::string& name, MeasurementType& out) { return ParseName(MeasurementTypeNames, name, out); }

}  // namespace Hexhold
