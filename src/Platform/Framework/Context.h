#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Platform/Log.h"

namespace Platform::Framework {

class Context;
class View;
class Mediator;

// Handed to every injectable class's `void Inject(Injector&)`, which names its dependencies:
//   void Inject(Injector& in) { in(progressManager); in(startSignal); }
// `asker` names the class being injected, for the error when a dependency is not bound.
class Injector {
public:
    Injector(Context& context, const std::type_info& asker) : context(context), asker(&asker) {}
    template <class T>
    T* Get() const;
    template <class T>
    void operator()(T*& field) const {
        field = Get<T>();
    }

private:
    Context& context;
    const std::type_info* asker;
};

template <class T>
concept Injectable = requires(T& t, Injector& i) {
    t.Inject(i);
};

// A key per type that needs no complete type, so an injection point can name a class it only
// forward-declares.
using TypeKey = const void*;
template <class T>
TypeKey KeyOf() {
    static const char key = 0;
    return &key;
}
template <class T>
std::string TypeName() {
    const std::string pretty = __PRETTY_FUNCTION__;  // "… TypeName() [with T = X; …]" or "[T = X]"
    const size_t at = pretty.find("T = ");
    if (at == std::string::npos) return pretty;
    const size_t end = pretty.find_first_of(";]", at);
    return pretty.substr(at + 4, end - at - 4);
}
// The readable name of an object's dynamic class ("Hexhold::TowerView").
std::string ClassNameOf(const std::type_info& type);

// Binds types to singleton instances, signals to commands and view classes to mediator classes.
// Every dependency that a singleton or a command names must be bound: a missing one stops the start
// with an error naming the type and the class that asked, so injected members are never null.
class Context {
public:
    Context();
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The live context that views created in any scene are mediated by.
    static Context* Current();

    // A new instance of T owned by the context, injected at launch (or at once after it).
    template <class T, class... Args>
    T& BindSingleton(Args&&... args) {
        auto owned = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Store(KeyOf<T>(), &ref, owned, InjectFn(&ref));
        return ref;
    }
    // An existing object, not owned.
    template <class T>
    void BindInstance(T* instance) {
        Store(KeyOf<T>(), instance, nullptr, InjectFn(instance));
    }
    template <class T>
    bool IsBound() const {
        return bindings.count(KeyOf<T>()) != 0;
    }

    // Every dispatch of Sig creates a Cmd, injects it and runs `Execute(payload…)` (or `Execute()`).
    template <class Sig, class Cmd>
    void BindCommand(bool once = false) {
        Sig* signal = IsBound<Sig>() ? Get<Sig>() : &BindSingleton<Sig>();
        BindCommandTo<Cmd>(*signal, once);
        // A command is made afresh on every dispatch; one made at the start proves its dependencies.
        commandChecks.push_back([this] {
            Cmd probe;
            InjectInto(probe);
        });
    }

    // When a view of exactly class V is created in any scene, a mediator M is attached to it.
    template <class V, class M>
    void BindMediator();
    bool HasMediatorFor(std::type_index viewType) const { return mediatorFactories.count(viewType) != 0; }

    // The bound instance; none, with the error logged, when nothing is bound to T.
    template <class T>
    T* Get() const {
        return Resolve<T>(nullptr);
    }

    template <class T>
    void InjectInto(T& target) {
        if constexpr (Injectable<T>) {
            Injector injector(*this, typeid(target));
            target.Inject(injector);
        }
    }

    // Makes the bindings, injects every singleton (in binding order), proves every command's
    // dependencies, then runs the launch hook once. False, launching nothing, when the bindings
    // could not be made or a dependency is not bound.
    bool Start();
    bool IsLaunched() const { return launched; }

    // Called by views.
    void OnViewAwake(View& view);
    void OnViewDestroyed(View& view);

protected:
    // The bindings; called by Start before injection. False stops the start.
    virtual bool MapBindings() { return true; }
    // After every binding and injection.
    virtual void Launch() {}

private:
    struct Binding {
        void* instance = nullptr;
        std::shared_ptr<void> owner;
        std::function<void(Context&)> inject;
    };
    template <class T>
    T* Resolve(const std::type_info* asker) const {
        auto it = bindings.find(KeyOf<T>());
        if (it == bindings.end()) {
            ReportUnbound(TypeName<T>(), asker);
            return nullptr;
        }
        return static_cast<T*>(it->second.instance);
    }
    void ReportUnbound(const std::string& type, const std::type_info* asker) const;

    template <class T>
    static std::function<void(Context&)> InjectFn(T* target) {
        if constexpr (Injectable<T>)
            return [target](Context& context) { context.InjectInto(*target); };
        else
            return {};
    }
    void Store(TypeKey type, void* instance, std::shared_ptr<void> owner, std::function<void(Context&)> inject);

    template <class Cmd, class... Args, template <class...> class S>
    void BindCommandTo(S<Args...>& signal, bool once);

    std::unordered_map<TypeKey, Binding> bindings;
    std::vector<std::function<void()>> commandChecks;
    // Dependencies found unbound while starting; the start fails when there is any.
    mutable int unbound = 0;
    bool starting = false;
    std::vector<TypeKey> bindingOrder;
    std::unordered_map<std::type_index, std::function<Mediator*(View&)>> mediatorFactories;
    bool launched = false;
    friend class View;
    friend class Injector;
};

template <class T>
T* Injector::Get() const {
    return context.Resolve<T>(asker);
}

}  // namespace Platform::Framework

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/Signal.h"

namespace Platform::Framework {

template <class Cmd, class... Args, template <class...> class S>
void Context::BindCommandTo(S<Args...>& signal, bool once) {
    auto* base = static_cast<Signal<Args...>*>(&signal);
    auto token = std::make_shared<int>(0);  // identifies this binding among the signal's listeners
    base->AddListener(token.get(), [this, base, once, token](Args... args) {
        if (once) base->RemoveAllListeners(token.get());
        Cmd command;
        InjectInto(command);
        if constexpr (sizeof...(Args) > 0 && requires { command.Execute(args...); })
            command.Execute(args...);
        else
            command.Execute();
    });
}

template <class V, class M>
void Context::BindMediator() {
    mediatorFactories[std::type_index(typeid(V))] = [](View& view) -> Mediator* {
        M* mediator = view.gameObject()->template AddComponent<M>();
        mediator->BindView(&view);
        return mediator;
    };
}

}  // namespace Platform::Framework
