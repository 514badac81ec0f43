#pragma once

namespace Platform {
class Transform;
}

namespace Hexhold {

// The player base's look, made of primitives: pale walls under a blue roof, with a squat tower at
// each front corner, standing on the top of its cell.
namespace PlayerBaseModel {
// Builds the model under `base` (the base's object on its cell); returns the model's root, the
// part that pulses when the base pays its income.
Platform::Transform* Build(Platform::Transform* base);
}  // namespace PlayerBaseModel

}  // namespace Hexhold
