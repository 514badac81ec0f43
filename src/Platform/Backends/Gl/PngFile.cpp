/*
 * Moves pixels between a PngImage and a file on disk, both directions reporting failure through
 * one helper.
 */
#include "Platform/Backends/Gl/PngFile.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Platform {

namespace {
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}
}  // namespace

bool PngFile::Write(const std::string& path, const PngImage& image, std::string* error) {
    // The buffer must hold exactly width * height * 4 bytes, as stb cannot check its length: 2 x 3
    // pixels need 24. Widening before multiplying avoids int overflow.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
        return Fail(error, "PngFile: no pixels to write to '" + path + "'");
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
        return Fail(error, "PngFile: could not write '" + path + "'");
    return true;
}

bool PngFile::Read(const std::string& path, PngImage& out, std::string* error) {
    int width = 0, height = 0, channels = 0;
    // The final 4 has stb expand any channel layout to RGBA; `channels` gets the file's own count.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        return Fail(error, "PngFile: could not read '" + path + "': " + (reason ? reason : "unknown reason"));
    }
    // `out` stays untouched until decoding has succeeded.
    out.width = width;
    out.height = height;
    out.rgba.assign(pixels, pixels + std::size_t(width) * std::size_t(height) * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace Platform
