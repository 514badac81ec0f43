#pragma once
#include <memory>

#include "Platform/Component.h"

namespace Hexhold {

class MainContext;
class OptionsRoot;

// Creates the context the first time the main scene opens; later copies remove themselves.
class MainContextRoot : public Platform::Component {
public:
    static MainContextRoot* Instance;
    MainContextRoot();
    ~MainContextRoot() override;

    OptionsRoot* optionsRoot = nullptr;
    MainContext* Context() const { return context.get(); }
    // False when start-up stopped on a configuration error.
    bool Started() const { return started; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<MainContext> context;
    bool started = false;
};

}  // namespace Hexhold
