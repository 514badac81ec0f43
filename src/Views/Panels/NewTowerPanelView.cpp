/*
 * Fills the panel with a tower's name and picture and closes it on the first tap of either button.
 * SetUp does the filling and connects the buttons, whose clicks both end in ProcessExit; two flags
 * keep the connection and the exit to one time each.
 */
#include "Views/Panels/NewTowerPanelView.h"

#include "Options/CommonOptions.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/Sprites.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/HapticFeedback.h"
#include "Views/UI/Icons.h"
#include "Views/UI/ReceiveItemView.h"

namespace Hexhold {

void NewTowerPanelView::Inject(Platform::Framework::Injector& in) {
    BasePanelView::Inject(in);
    in(commonOptions);
}

void NewTowerPanelView::SetUp(TowerType towerType) {
    const TowerVisualInfo* visual = commonOptions->GetTowerVisulaInfo(towerType);
    // BaseNOTUSETHIS stands for no real kind: the image is switched off and nothing is logged.
    const bool known = towerType != TowerType::BaseNOTUSETHIS;
    // A configured name wins, then the kind's own name; an unknown kind without a configured name
    // leaves the text empty.
    const std::string name = visual != nullptr && !visual->Name.empty() ? visual->Name
                             : known                                    ? std::string(ToString(towerType))
                                                                        : std::string();
    if (towerNameText != nullptr) towerNameText->text = name;
    if (towerImage != nullptr) {
        towerImage->gameObject()->SetActive(known);
        // The game ships no images: a sprite the game does not know is drawn as the kind's icon.
        if (visual != nullptr && Platform::Sprites::Current().Has(visual->Sprite)) {
            towerImage->sprite = visual->Sprite;
            // White leaves the sprite's own colours untinted.
            towerImage->color = Platform::Color::White();
        } else if (known) {
            Icons::Show(Icons::Tower(towerType), towerImage);
        }
    }
    ConnectButtons();
    HapticFeedback::Play(HapticFeedback::NewTowerPanelSetUp);
    if (known) Debugger::Log("New tower panel shown: " + name, LogsCategory::Log);
}

void NewTowerPanelView::ConnectButtons() {
    // A repeated SetUp refreshes the content but must not add the click listeners again.
    if (connected) return;
    connected = true;
    if (exitButton != nullptr) exitButton->onClick.AddListener([this] { ProcessExit(); });
    if (backgroundButton != nullptr) backgroundButton->onClick.AddListener([this] { ProcessExit(); });
}

void NewTowerPanelView::ProcessExit() {
    // Ignores further taps from either button while the panel is hiding.
    if (exitClicked) return;
    exitClicked = true;
    Hide();
}

}  // namespace Hexhold
