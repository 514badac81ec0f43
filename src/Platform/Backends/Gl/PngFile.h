#pragma once
#include <string>
#include <vector>

namespace Platform {

// RGBA pixels, 8 bits a channel, rows from the top.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // The pixel at column x, row y from the top; four bytes.
    const unsigned char* At(int x, int y) const {
        return rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    }
};

// PNG files through stb, so that nothing outside this folder includes it.
class PngFile {
public:
    // False, with the reason in `error` when given, on any failure.
    static bool Write(const std::string& path, const PngImage& image, std::string* error = nullptr);
    static bool Read(const std::string& path, PngImage& out, std::string* error = nullptr);
};

}  // namespace Platform
