/*
 * Holds a picture's pixels bottom row first, and fills, samples and saves them. Set goes through
 * Edit, so painting raises the revision with each pixel. ShelfOf packs size class and alpha into
 * one number, which SizeOnShelf and HasAlphaOnShelf take apart again.
 */
#include "engine/graphics/texture.h"

#include <stb/stb_image_write.h>

Pixel ToPixel(const Color& color) {
    return {glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f)};
}

Texture::Texture(int columns, int rows, Pixel fill)
    : width(std::max(columns, 1)), height(std::max(rows, 1)), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::shared_ptr<Texture> Texture::Painted(std::string name, int columns, int rows,
                                          const std::function<Color(Vec2)>& paint) {
    auto texture = std::make_shared<Texture>(columns, rows);
    texture->name = std::move(name);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            texture->Set(x, y, ToPixel(paint((Vec2(x, y) + 0.5f) / Vec2(columns, rows))));
        }
    }
    return texture;
}

// The larger side decides: 100 × 60 passes 128 but not 64, so it gets shelf 1, or 4 with alpha.
// Anything above 256 stays on the first shelf.
std::uint8_t Texture::ShelfOf(const Texture* texture, bool hasAlpha) {
    std::size_t shelf = 0;
    if (texture) {
        const int size = std::max(texture->Width(), texture->Height());
        while (shelf + 1 < WorldSizes.size() && WorldSizes.at(shelf + 1) >= size) {
            ++shelf;
        }
    }
    return static_cast<std::uint8_t>(shelf + (hasAlpha ? WorldSizes.size() : 0));
}

void Texture::LetGoOfPixels() const {
    if (!keepsPixels) {
        // Swapping with an empty vector frees the storage, which clear() would keep.
        std::vector<Pixel>().swap(pixels);
    }
}

Color Texture::Sample(Vec2 uv) const {
    // One whole turn is added so that nothing below is negative.
    const Vec2 place = (glm::fract(uv) + 1.0f) * Vec2(width, height) - 0.5f;
    // With width 4, u = 0 gives 3.5: half of pixel 3 and half of pixel 0, so the edges blend.
    const glm::ivec2 corner(place);
    const Vec2 share = place - Vec2(corner);
    const auto row = [&](int y) {
        return glm::mix(ToColor(At(corner.x % width, y % height)), ToColor(At((corner.x + 1) % width, y % height)),
                        share.x);
    };
    return glm::mix(row(corner.y), row(corner.y + 1), share.y);
}

bool Texture::WritePng(const std::filesystem::path& path) const {
    constexpr int channels = sizeof(Pixel);
    // PNG rows run downwards, so writing starts at the last row and steps back with a negative
    // stride.
    const Pixel* topRow = &pixels[IndexOf(0, height - 1)];
    return stbi_write_png(path.c_str(), width, height, channels, topRow, -width * channels) != 0;
}
