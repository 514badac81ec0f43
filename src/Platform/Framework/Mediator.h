#pragma once
#include "Platform/Component.h"
#include "Platform/Framework/View.h"

namespace Platform::Framework {

class Injector;

// Sits on the same object as its view; registers when the view is created, removes when it goes.
class Mediator : public Component {
public:
    virtual void Inject(Injector&) {}
    virtual void OnRegister() {}
    virtual void OnRemove() {}
    virtual void BindView(View* v) { viewBase = v; }
    View* GetView() const { return viewBase; }

private:
    View* viewBase = nullptr;
};

// A mediator that reaches its view as `view`, typed.
template <class V>
class MediatorOf : public Mediator {
public:
    V* view = nullptr;
    void BindView(View* v) override {
        Mediator::BindView(v);
        view = static_cast<V*>(v);
    }
};

}  // namespace Platform::Framework
