/*
 * Looks the rectangle up on the object anew at each call.
 */
#include "Platform/UI/Graphic.h"

#include "Platform/GameObject.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace Platform
