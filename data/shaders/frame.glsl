// Goes before every shader. `Frame` mirrors FrameUniforms in src/engine/render/frame_uniforms.h.

// Lower precision is slower, not faster, where the processor does the drawing.
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DArray;
precision highp sampler2DShadow;

struct PointLight {
    vec4 position; // w: 1 / range²
    vec4 color;
    vec4 roomMin;
    vec4 roomMax;
};

layout(std140) uniform Frame {
    mat4 worldToClip;
    mat4 worldToBeam;
    mat4 beamToWorld;
    // Its columns turn a place on the screen, from -1 to 1, into the way to what is seen there one metre ahead.
    mat4 screenToWorld;
    vec4 eye; // w: seconds
    vec4 eyeInBeam;
    vec4 depthTerms; // depth = x + y / distance for the camera, z + w / distance for the shadow map
    vec4 fogColor; // w: 1 in clear air, which does not dim what glows
    vec4 skyLight;
    vec4 beamColor; // w: 1 / the tangent of half the cone
    vec4 beamReach; // x: 1 / range², y: how far shadows are cast
    PointLight points[2];
};

vec3 ToScreen(vec3 light) {
    return sqrt(light / (1.0 + light));
}

float Hash(vec2 place) {
    vec3 p = fract(place.xyx * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}
