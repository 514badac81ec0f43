/*
 * Parses the text lazily, reusing the stored runs until text differs from the parsed copy.
 */
#include "Platform/Rendering/TextMesh.h"

namespace Platform {

const std::vector<RichTextRun>& TextMesh::Runs() const {
    if (!parsed || parsedText != text) {
        runs = RichText::Parse(text);
        parsedText = text;
        parsed = true;
    }
    return runs;
}

}  // namespace Platform
