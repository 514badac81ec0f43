/*
 * Starts the context and pairs views with mediators. Start makes the bindings, injects them in
 * order and tries out the commands; a failed lookup anywhere in that chain reaches ReportUnbound,
 * whose counter decides whether Launch runs. A waking view finds the live context through a
 * file-wide pointer, takes its dependencies from it, then gets a mediator from the factory stored
 * for its class.
 */
#include "Platform/Framework/Context.h"

#include <cxxabi.h>

#include <cstdlib>

#include "Platform/Framework/View.h"
#include "Platform/GameObject.h"

namespace Platform::Framework {

namespace {
Context* live = nullptr;
}

Context::Context() {
    // The first context wins: one built while another is live is not seen by views, nor promoted
    // when the live one goes.
    if (live == nullptr) live = this;
}

Context::~Context() {
    if (live == this) live = nullptr;
}

std::string ClassNameOf(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : type.name();
    // The demangler allocates its result with malloc, so it is freed here; freeing null after a
    // failure is harmless.
    std::free(readable);
    return name;
}

Context* Context::Current() { return live; }

void Context::ReportUnbound(const std::string& type, const std::type_info* asker) const {
    if (starting) ++unbound;
    Log::Error("Injection failed: nothing is bound to " + type +
               (asker != nullptr ? ", which " + ClassNameOf(*asker) + " asks for" : std::string()));
}

void Context::Store(TypeKey type, void* instance, std::shared_ptr<void> owner, std::function<void(Context&)> inject) {
    // Binding a type again replaces its entry but keeps its first place in the injection order.
    if (bindings.count(type) == 0) bindingOrder.push_back(type);
    bindings[type] = Binding{instance, std::move(owner), std::move(inject)};
    if (launched && bindings[type].inject) bindings[type].inject(*this);
}

bool Context::Start() {
    if (launched) return true;
    starting = true;
    unbound = 0;
    const bool bound = MapBindings();
    if (bound) {
        for (const auto& type : bindingOrder)
            if (auto& b = bindings[type]; b.inject) b.inject(*this);
        for (const auto& check : commandChecks) check();
    }
    starting = false;
    if (!bound) return false;
    if (unbound != 0) {
        Log::Error("The context does not start: " + std::to_string(unbound) + " dependencies are not bound");
        return false;
    }
    // Set before Launch, so that Store injects at once whatever Launch binds.
    launched = true;
    Launch();
    return true;
}

void Context::OnViewAwake(View& view) {
    Injector injector(*this, typeid(view));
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
    // Dependencies are set by now, but the mediator is not yet attached.
    Awake();
    if (context == nullptr || registered) return;
    registered = true;
    // The lookup uses the dynamic class, so a subclass of a mapped view finds no factory.
    auto it = context->mediatorFactories.find(std::type_index(typeid(*this)));
    if (it == context->mediatorFactories.end()) return;
    mediator = it->second(*this);
    Injector injector(*context, typeid(*mediator));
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
