#pragma once

namespace Platform {

// What the drawing backend did for the last frame it drew: read by benches, checks and tests.
// Headless runs never draw, so everything stays zero there.
struct RenderStats {
    int frame = 0;        // frames drawn so far
    int drawCalls = 0;    // every glDraw* of the frame, the background included
    int meshBatches = 0;  // instanced draws: one per mesh kind and material
    int meshInstances = 0;
    int shadows = 0;       // blob shadows, all in one draw
    int lineVertices = 0;  // lines and trails, as triangles' corners
    int particles = 0;
    int sprites = 0;  // sprite renderers and sprites inside text
    int glyphs = 0;
    int textDrawCalls = 0;   // one per font and size band in use
    int interfaceQuads = 0;  // the interface's shapes (sprites inside its texts included)
    int interfaceTexts = 0;
};

}  // namespace Platform
