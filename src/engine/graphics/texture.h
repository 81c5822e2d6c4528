#pragma once

#include "engine/core/maths.h"

#include <glm/gtc/type_precision.hpp>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// Red, green, blue and alpha as a screen shows them. Alpha is not multiplied in.
using Pixel = glm::u8vec4;

Pixel ToPixel(const Color& color);
inline Color ToColor(const Pixel& pixel) {
    return Color(pixel) / 255.0f;
}

/// A picture in memory. Its rows run from the bottom up: (0, 0) is the lower left corner, in pixels and in UV.
///
/// On a material it repeats, and is stretched to the smallest of `Texture::WorldSizes` square that holds it, so nothing
/// is gained by a larger one than `WorldSize`. In the interface it is drawn at its own size. To fill one at run time,
/// keep a pointer that is not const and `Edit`.
class Texture {
public:
    /// The graphics device keeps the world's textures of each of these sizes together, on a shelf of their own, so
    /// that a small one takes no more room than it needs. What is drawn opaque has shelves of its own too, whose
    /// textures have no alpha and are kept in 16 bits, 5 for red and blue and 6 for green, which the tape's grain
    /// hides. Materials whose textures share shelves are drawn together.
    static constexpr std::array WorldSizes{256, 128, 64};
    static constexpr int WorldSize = WorldSizes.front();
    static constexpr std::size_t ShelfCount = WorldSizes.size() * 2;

    enum class Filter : std::uint8_t { Smooth, Nearest };

    std::string name;
    /// Only the interface heeds it.
    Filter filter = Filter::Smooth;
    /// False for one that only the world is drawn with: once the graphics device has it, its pixels are let go of, so
    /// that it is not kept twice. It must not be edited from then on.
    bool keepsPixels = true;

    Texture(int columns, int rows, Pixel fill = Pixel(255));

    /// The shelf of the smallest of `WorldSizes` that holds it, with or without alpha. No texture is plain white, which
    /// is on every shelf; it is put with the largest.
    static std::uint8_t ShelfOf(const Texture* texture, bool hasAlpha);
    static int SizeOnShelf(std::size_t shelf) { return WorldSizes.at(shelf % WorldSizes.size()); }
    static bool HasAlphaOnShelf(std::size_t shelf) { return shelf >= WorldSizes.size(); }

    /// `paint` is asked for the colour at the UV of each pixel's centre.
    static std::shared_ptr<Texture> Painted(std::string name, int columns, int rows,
                                            const std::function<Color(Vec2)>& paint);

    int Width() const { return width; }
    int Height() const { return height; }

    /// None once they have been let go of.
    std::span<const Pixel> Pixels() const { return pixels; }
    /// Unless it `keepsPixels`. The size stays as it was.
    void LetGoOfPixels() const;
    Pixel At(int x, int y) const { return pixels[IndexOf(x, y)]; }
    /// Between the four nearest pixels, repeating.
    Color Sample(Vec2 uv) const;

    /// What is written shows from the next picture on.
    std::span<Pixel> Edit() {
        ++revision;
        return pixels;
    }
    void Set(int x, int y, Pixel pixel) { Edit()[IndexOf(x, y)] = pixel; }
    /// Changes with every edit.
    std::uint64_t Revision() const { return revision; }

    /// False when the file cannot be written.
    bool WritePng(const std::filesystem::path& path) const;

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    int width;
    int height;
    mutable std::vector<Pixel> pixels;
    std::uint64_t revision = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// For a texture that only the world is drawn with, whose pixels need not be kept once it is on the device.
inline TexturePtr WorldOnly(std::shared_ptr<Texture> texture) {
    texture->keepsPixels = false;
    return texture;
}
