#pragma once
#include "Types/TowerType.h"
#include "Views/Panels/BasePanelView.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Hexhold {

class CommonOptions;

// Shown by the lobby once for each newly opened tower kind: its picture and name; a tap on the
// exit button or anywhere around the card closes it.
class NewTowerPanelView : public BasePanelView {
public:
    void Inject(Platform::Framework::Injector& in) override;

    Platform::Image* towerImage = nullptr;
    Platform::Text* towerNameText = nullptr;
    Platform::Button* exitButton = nullptr;
    Platform::Button* backgroundButton = nullptr;

    void SetUp(TowerType towerType);
    // The first press only.
    void ProcessExit();

private:
    void ConnectButtons();

    CommonOptions* commonOptions = nullptr;
    bool exitClicked = false;
    bool connected = false;
};

}  // namespace Hexhold
