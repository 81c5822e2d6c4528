#pragma once

#include "engine/ui/graphic.h"

/// Fills the raw image on its object with grey noise, on scaled time.
class ProceduralStatic final : public Component {
public:
    int width = 256;
    int height = 256;
    float updateInterval = 0.05f;
    float noiseOpacity = 0.1f;

    /// Does nothing before the start.
    void GenerateNoise();

private:
    void OnStart() override;
    void OnUpdate() override;

    std::shared_ptr<Texture> texture;
    float timer = 0;
};
