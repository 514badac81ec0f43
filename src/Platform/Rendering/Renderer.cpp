/*
 * Enabling adds a renderer to the current world's list, while disabling or destroying removes it
 * from whichever list holds it.
 */
#include "Platform/Rendering/Renderer.h"

#include "Platform/Rendering/RenderList.h"

namespace Platform {

Renderer::~Renderer() {
    if (list != nullptr) list->Remove(*this);
}

void Renderer::OnEnable() { RenderList::Current().Add(*this); }

void Renderer::OnDisable() {
    if (list != nullptr) list->Remove(*this);
}

}  // namespace Platform
