#pragma once
#include <string>
#include <vector>

#include "Platform/Component.h"
#include "Platform/Math.h"

namespace Platform {
class Image;
}

namespace Hexhold {

// A level's map in miniature on the level chooser's card: a dot per cell on the lattice (holes
// left out), the base, barracks, gold mines and treasures in their own colours, fitted into the
// view's rectangle.
class MapMiniatureView : public Platform::Component {
public:
    // Shows the map of a map file's text; a text that is no map clears the miniature, with the
    // file named in the log.
    void Show(const std::string& fileName, const std::string& mapText);
    // The dots shown (tests).
    int DotCount() const { return shown; }

private:
    Platform::Image* Dot(size_t index);

    std::vector<Platform::Image*> dots;
    int shown = 0;
};

}  // namespace Hexhold
