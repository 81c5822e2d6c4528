layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal; // w: reflectance / 8
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 tint;
layout(location = 4) in vec4 bakedLight;
layout(location = 5) in vec4 surface; // layer, overlay's layer, emission × 16, shine × 255

uniform mat4 model;
uniform vec4 modelTint;
uniform vec4 lightCube[6];
uniform vec2 uvShift;

// Each varying costs the device a plane for every triangle, so they go in fours: where the beam sees the place, and
// the texture's first coordinate; the steady light, and its second.
out vec4 placeAndU;
out vec4 color;
out vec4 steadyLightAndV;
flat out vec4 finish; // layer, emission, shine, reflectance
#ifdef BEAM
out vec3 facing;
#endif
#ifdef RICH
flat out float overlayLayer;
#endif

void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = worldToClip * world;
    vec2 texel = uv + uvShift;
    placeAndU = vec4((worldToBeam * world).xyz, texel.x);
    color = tint * modelTint;
    finish = vec4(surface.x, surface.z / 16.0, surface.w / 255.0, normal.w * 8.0);

    vec3 along = max(normal.xyz, 0.0);
    vec3 against = min(normal.xyz, 0.0);
    along *= along;
    against *= against;
    vec4 light = bakedLight + along.x * lightCube[0] + against.x * lightCube[1] + along.y * lightCube[2] +
                 against.y * lightCube[3] + along.z * lightCube[4] + against.z * lightCube[5];
    steadyLightAndV = vec4(light.rgb + light.a * skyLight.rgb, texel.y);

#ifdef BEAM
    // An unlit surface has no normal, and so takes no light.
    vec3 turned = mat3(worldToBeam) * (mat3(model) * normal.xyz);
    facing = turned * inversesqrt(dot(turned, turned) + 1e-12);
#endif
#ifdef RICH
    overlayLayer = surface.y;
#endif
}
