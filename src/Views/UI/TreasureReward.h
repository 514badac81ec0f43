#pragma once
#include <string>

#include "Platform/Component.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Hexhold {

// One line of rewards shown over an opened treasure: "+amount" with the reward's icon.
class TreasureReward : public Platform::Component {
public:
    Platform::Text* text = nullptr;
    Platform::Image* image = nullptr;

    // Shows the line; an empty icon keeps the image's own look.
    void Init(int amount, const std::string& icon = {});
};

}  // namespace Hexhold
