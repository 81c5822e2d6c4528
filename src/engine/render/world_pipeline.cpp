#include "engine/render/world_pipeline.h"

#include <GLES3/gl3.h>

#include <numeric>

namespace {

constexpr float WideAspect = 16.0f / 9;
constexpr int ScanLines = 240;
/// Lines that are finer, or not a whole number of pixels apart, beat against the screen's own.
constexpr int LeastPixelsPerLine = 3;

glm::ivec2 PictureSize(const Quality& quality, glm::ivec2 screenSize) {
    // So that the glow's pixels each cover whole ones.
    constexpr float step = 4;
    const Vec2 screen(screenSize);
    const float scale = static_cast<float>(quality.lines) * std::sqrt(WideAspect / (screen.x * screen.y));
    return glm::max(glm::round(screen * std::min(scale, 1.0f) / step), 1.0f) * step;
}

/// Where each of `parts` shares of the solid items begins, with about as many triangles in each, and where the last
/// ends.
std::vector<std::size_t> Shares(std::span<const DrawQueue::Item> items, std::size_t parts) {
    std::size_t all = 0;
    for (const DrawQueue::Item& item : items) {
        all += item.batch.indexCount;
    }
    std::vector<std::size_t> starts{0};
    std::size_t sum = 0;
    for (std::size_t i = 0; i < items.size() && starts.size() < parts; ++i) {
        sum += items[i].batch.indexCount;
        if (sum * parts >= all * starts.size()) {
            starts.push_back(i + 1);
        }
    }
    starts.resize(parts, items.size());
    starts.push_back(items.size());
    return starts;
}

} // namespace

WorldPipeline::WorldPipeline(const std::filesystem::path& shaderFolder, const Quality& drawnAt, MeshPacker& packer)
    : quality(drawnAt), surfaces(shaderFolder, quality.shadowMapSize > 0, packer), sky(shaderFolder),
      tapeShader(shaderFolder, {.fragment = "tape", .defines = {quality.hasGlow ? "FINE" : "COARSE"}}),
      enlargeShader(shaderFolder, {"enlarge"}),
      shadowMap(glm::ivec2(quality.shadowMapSize),
                quality.hasGlow ? RenderTarget::Holds::ColorAndShadows : RenderTarget::Holds::Shadows) {
    if (quality.hasGlow) {
        glow.emplace(shaderFolder);
    }
}

void WorldPipeline::Draw(const DrawQueue& queue, const View& view, glm::ivec2 screenSize, float damage) {
    const Shot& shot = BeginShot(view, screenSize, damage);
    DrawShadows(shot, queue, view);
    DrawScene(shot, queue, view, {.last = queue.Solid().size(), .isFirst = true, .isLast = true});
    for (std::size_t pass = 0; pass < RecordPasses(); ++pass) {
        Record(shot, pass);
    }
}

void WorldPipeline::DrawBehind(const DrawQueue& queue, const View& view, glm::ivec2 screenSize, float damage) {
    const Shot& behind = shots.at(latest);
    latest = 1 - latest;
    const Shot& shot = BeginShot(view, screenSize, damage);
    // The device takes a pass while it draws another, and a third waits until it has drawn one: so the next picture's
    // shadows are drawn into the glow's target, as one pass rather than two.
    for (std::size_t pass = 0; pass + 1 < RecordPasses(); ++pass) {
        Record(behind, pass);
    }
    DrawShadows(shot, queue, view);
    Record(behind, RecordPasses() - 1);
    const std::size_t parts = quality.sceneShares;
    const std::vector<std::size_t> shares = Shares(queue.Solid(), parts);
    for (std::size_t share = 0; share < parts; ++share) {
        DrawScene(shot, queue, view, {shares.at(share), shares.at(share + 1), share == 0, share + 1 == parts});
        glFlush();
    }
}

void WorldPipeline::Enlarge(glm::ivec2 screenSize) {
    tape.BindColor(TextureUnit::Picture);
    enlargeShader.Use();
    enlargeShader.Set("linesPerPixel",
                      1.0f / static_cast<float>(std::max(screenSize.y / ScanLines, LeastPixelsPerLine)));
    DrawOverScreen();
}

WorldPipeline::Shot& WorldPipeline::BeginShot(const View& view, glm::ivec2 screenSize, float damage) {
    Shot& shot = shots.at(latest);
    shot.picture.Resize(PictureSize(quality, screenSize));
    shot.uniforms.Upload(view);
    if (glow) {
        shot.glow = GlowPass::PlanFor(view);
    }
    shot.seconds = view.unscaledSeconds;
    shot.damage = damage;
    hasPicture = true;
    return shot;
}

void WorldPipeline::DrawShadows(const Shot& shot, const DrawQueue& queue, const View& view) {
    // The shadows' shader is warmed with the surfaces', though there may be no beam to throw them.
    const bool isWarmingUp = !surfaces.IsWarm() && quality.shadowMapSize > 0;
    if (view.HasShadows() || isWarmingUp) {
        shot.uniforms.Bind();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glFrontFace(GL_CW);
        shadowMap.DrawInto();
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glClear(GL_DEPTH_BUFFER_BIT);
        surfaces.DrawShadows(queue.Solid(), view);
        if (isWarmingUp) {
            surfaces.WarmUpShadows();
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    }
}

void WorldPipeline::DrawScene(const Shot& shot, const DrawQueue& queue, const View& view, const Share& share) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);

    shot.picture.DrawInto();
    shot.uniforms.Bind();
    shadowMap.BindDepth(TextureUnit::ShadowMap);
    if (share.isFirst) {
        glClear(GL_DEPTH_BUFFER_BIT);
        surfaces.WarmUp(view);
    }
    surfaces.Draw(queue.Solid().subspan(share.first, share.last - share.first), view);
    if (share.isLast) {
        sky.Draw(view);
        surfaces.Draw(queue.Blended(), view);
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void WorldPipeline::Record(const Shot& shot, std::size_t pass) {
    shot.uniforms.Bind();
    if (glow && pass == 0) {
        glow->DrawBright(shot.picture);
        return;
    }
    if (glow && pass == 1) {
        // Comes before the shadows that share its target, or after those of its own picture have been used.
        shadowMap.Resize(glm::ivec2(GlowPass::SideFor(shot.picture.Size(), quality.shadowMapSize)));
        glow->DrawGlow(shot.picture, shot.glow, shadowMap);
        return;
    }
    tape.Resize(shot.picture.Size());
    tape.DrawInto();
    shot.picture.BindColor(TextureUnit::Picture);
    tapeShader.Use();
    tapeShader.Set("pixelSize", shot.picture.PixelSize());
    tapeShader.Set("seconds", shot.seconds);
    tapeShader.Set("damage", shot.damage);
    if (glow) {
        glow->DescribeTo(tapeShader);
    }
    DrawOverScreen();
}
