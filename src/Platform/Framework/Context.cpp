/*
 * Holds the type bindings and connects views with their mediators. Start makes all bindings before
 * injecting any, so singletons can refer to each other whatever their order. A waking view is
 * injected, runs its own Awake, and then gets its mediator, which is injected before OnRegister.
 */
#include "Platform/Framework/Context.h"

#include "Platform/Framework/View.h"
#include "Platform/GameObject.h"

namespace Platform::Framework {

namespace {
Context* live = nullptr;
}

Context::Context() {
    // The first live context stays current; later ones do not replace it.
    if (live == nullptr) live = this;
}

Context::~Context() {
    if (live == this) live = nullptr;
}

Context* Context::Current() { return live; }

void Context::Store(TypeKey type, void* instance, std::shared_ptr<void> owner,
                    std::function<void(Injector&)> inject) {
    // Rebinding a type replaces its instance but keeps its place in the injection order.
    if (bindings.count(type) == 0) bindingOrder.push_back(type);
    bindings[type] = Binding{instance, std::move(owner), std::move(inject)};
    if (launched && bindings[type].inject) {
        Injector injector(*this);
        bindings[type].inject(injector);
    }
}

bool Context::Start() {
    if (launched) return true;
    if (!MapBindings()) return false;
    Injector injector(*this);
    for (const auto& type : bindingOrder)
        if (auto& b = bindings[type]; b.inject) b.inject(injector);
    // Set before the hook, so that anything bound inside Launch is injected at once.
    launched = true;
    Launch();
    return true;
}

void Context::OnViewAwake(View& view) {
    Injector injector(*this);
    view.Inject(injector);
}

void Context::OnViewDestroyed(View& view) {
    if (view.mediator != nullptr) view.mediator->OnRemove();
    view.mediator = nullptr;
}

// ---- View ----

void View::EngineAwake() {
    Context* context = Context::Current();
    if (context != nullptr) context->OnViewAwake(*this);
    Awake();
    if (context == nullptr || registered) return;
    registered = true;
    // Matches the exact runtime class; a mediator bound to a base class is not found.
    auto it = context->mediatorFactories.find(std::type_index(typeid(*this)));
    if (it == context->mediatorFactories.end()) return;
    mediator = it->second(*this);
    Injector injector(*context);
    mediator->Inject(injector);
    mediator->OnRegister();
}

void View::EngineDestroy() {
    if (Context* context = Context::Current())
        context->OnViewDestroyed(*this);
    else if (mediator != nullptr)
        mediator->OnRemove();
    mediator = nullptr;
    OnDestroy();
}

}  // namespace Platform::Framework
