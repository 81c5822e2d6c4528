#pragma once

#include "engine/graphics/texture.h"
#include "engine/render/gl_object.h"

#include <optional>

/// Every texture of the world as a layer of an array, one array for each shelf (`Texture::ShelfOf`), so that no draw
/// call has to change textures and a texture takes no more room than it needs.
class TextureLayers {
public:
    TextureLayers();

    /// The layer in the shelf's array is the texture's for as long as that lives, and it is drawn with from now on. No
    /// texture is plain white, which is layer 0 of every array. A texture may be on more than one shelf.
    std::uint8_t LayerOf(const TexturePtr& texture, std::uint8_t shelf);
    /// Gives the texture a layer before it is drawn with, to be uploaded one a picture, so that neither its upload nor
    /// a larger array holds up a picture in play.
    void Expect(const TexturePtr& texture, std::uint8_t shelf);

    /// Uploads what is drawn with and is new or has been edited, and one expected texture, and binds each shelf's
    /// array to its unit (`LayersOf`).
    void Bind();
    /// Uploads up to `most` textures that are expected or drawn with, and is true once all are on the device.
    bool Prepare(std::size_t most);

private:
    struct Layer {
        std::weak_ptr<const Texture> texture;
        /// Nothing until it is uploaded.
        std::optional<std::uint64_t> revision;
        bool isDrawn = false;

        /// Whether `shown`, its texture, has been made or edited since it went up.
        bool IsBehind(const TexturePtr& shown) const { return shown && revision != shown->Revision(); }
    };

    struct Shelf {
        /// Of each side of each layer.
        int size = 0;
        bool hasAlpha = false;
        std::vector<Layer> layers;
        std::size_t capacity = 0;
        GlObject array{GlObject::Kind::Texture};

        bool IsFull() const { return layers.size() > capacity; }
        /// Whether some of its textures are new or have been edited since they went up.
        bool IsStale() const;
    };

    Layer* Find(const TexturePtr& texture, Shelf& shelf);
    /// Of those that are stale, `most`, and while `isDrawing` all that are drawn with besides.
    void Upload(std::size_t most, bool isDrawing);

    static void Grow(Shelf& shelf, std::size_t index);
    static void CopyLayers(Shelf& shelf, const GlObject& from);

    TexturePtr white = std::make_shared<const Texture>(1, 1);
    std::array<Shelf, Texture::ShelfCount> shelves;
};
