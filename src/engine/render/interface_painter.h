#pragma once

#include "engine/render/shader.h"
#include "engine/ui/draw_list.h"

#include <map>
#include <optional>

/// Draws the interface over the bound target, pixel for pixel.
class InterfacePainter {
public:
    explicit InterfacePainter(const std::filesystem::path& shaderFolder);

    void Draw(const DrawList& list, glm::ivec2 screenSize);

private:
    struct Image {
        GlObject texture{GlObject::Kind::Texture};
        /// Nothing until it is uploaded.
        std::optional<std::uint64_t> revision;
    };

    /// A driver finishes a shader for each kind of texture that it reads when it first draws with one, which takes long
    /// enough to be felt: so each kind is drawn with once, over no pixel at all, before anything is shown.
    void WarmUp();
    void Bind(const TexturePtr& texture);

    /// What has no texture is drawn with a white one: a shader of its own would take as much memory as this one.
    Shader shader;
    TexturePtr white = std::make_shared<const Texture>(1, 1);
    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertices{GlObject::Kind::Buffer};
    std::map<std::weak_ptr<const Texture>, Image, std::owner_less<>> images;
};
