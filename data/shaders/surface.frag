// BEAM: the flashlight reaches it. SHADOW: and casts shadows. POINTS: point lights reach it.
// PLAIN: opaque, or cut out. RICH: opaque, with an overlay or ripples. BLENDED: see Blend in
// src/engine/graphics/material.h.

// The arrays of the texture's shelf and of the overlay's.
uniform sampler2DArray layers;
#ifdef RICH
uniform sampler2DArray overlays;
#endif
uniform sampler2DShadow shadowMap;
uniform float fogDensity;
uniform float ripple;
uniform float cover; // 1 for a transparent surface, 0 for an additive one
uniform float cutOff; // where a plain surface is thinner than this, it is not there

in vec4 placeAndU; // as the flashlight sees it, and the texture's first coordinate
in vec4 color;
in vec4 steadyLightAndV; // and its second
flat in vec4 finish;
#ifdef BEAM
in vec3 facing;
#endif
#ifdef RICH
flat in float overlayLayer;
#endif

// Alpha is how much the pixel blooms.
out vec4 pixel;

vec4 Paint(vec2 texel) {
    vec2 at = texel;
#if defined(RICH) || defined(BLENDED)
    at += ripple * sin(texel.yx * 12.566 + eye.w * vec2(1.7, 2.3));
#endif
    vec4 paint = texture(layers, vec3(at, finish.x));
#ifdef RICH
    // The lighter specks of either texture show first, which frays the border between them.
    vec4 overlay = texture(overlays, vec3(at, overlayLayer));
    paint = mix(overlay, paint, clamp(color.a * 2.0 - 0.5 + (paint.g - overlay.g) * 1.5, 0.0, 1.0));
#endif
    return paint * color;
}

#ifdef BEAM
// x: what the surface scatters, y: its glint.
vec2 Flashlight(vec3 place, vec3 normal) {
    float perMetre = 1.0 / max(place.z, 0.001);
    vec2 across = place.xy * perMetre * beamColor.w;
    float radius = length(across);
    float ring = max(1.0 - abs(radius - 0.5) * 11.0, 0.0);
    float shape = 0.72 * smoothstep(0.46, 0.05, radius) + 0.2 * smoothstep(0.6, 0.5, radius) + 0.06 * ring * ring +
                  0.1 * smoothstep(1.0, 0.45, radius);

    float squared = dot(place, place);
    float reach = max(1.0 - squared * squared * beamReach.x * beamReach.x, 0.0);
    // A reflective thing fades far more slowly with distance, so it is the last that can be made out.
    float thrownBack = finish.w * 0.085 * smoothstep(1.0, 150.0, squared) * (1.0 + squared * finish.w * 0.0009);
    float strength = shape * reach * (1.0 / (1.9 + squared * 0.062) + thrownBack);

#ifdef SHADOW
    vec3 lifted = place + normal * (0.004 + 0.007 * place.z);
    vec3 seen = vec3(lifted.xy * beamColor.w * 0.5, depthTerms.w) / lifted.z + vec3(0.5, 0.5, depthTerms.z);
    strength *= max(texture(shadowMap, seen), max(0.06, smoothstep(0.8, 1.0, place.z / beamReach.y)));
#endif

    // The light is so near the eye that a glint is wherever the surface faces it.
    float square = max(-dot(normal, place) * inversesqrt(squared), 0.0);
    float glint = square * square;
    glint *= glint;
    glint *= glint;
    glint *= glint;
    return strength * vec2(sqrt(square) * 0.4 + square * 0.6, glint * glint * finish.z * 0.5);
}
#endif

#ifdef POINTS
vec3 Shine(PointLight light, vec3 world, vec3 normal) {
    vec3 towards = light.position.xyz - world;
    float squared = dot(towards, towards);
    float reach = max(1.0 - squared * light.position.w, 0.0);
    vec3 inside = step(light.roomMin.xyz, world) * step(world, light.roomMax.xyz);
    float square = max(dot(normal, towards) * inversesqrt(squared), 0.0) + 0.12 * dot(normal, normal);
    return light.color.rgb * (square * reach * inside.x * inside.y * inside.z / (squared + 0.9));
}
#endif

void main() {
    vec3 place = placeAndU.xyz;
    vec4 paint = Paint(vec2(placeAndU.w, steadyLightAndV.w));
#ifdef PLAIN
    if (paint.a < cutOff) {
        discard;
    }
#endif
    vec3 albedo = paint.rgb * paint.rgb;
    vec3 light = steadyLightAndV.rgb;
    vec3 glint = vec3(0.0);

#ifdef BEAM
    vec3 normal = gl_FrontFacing ? facing : -facing;
    vec2 beam = Flashlight(place, normal);
    light += beamColor.rgb * beam.x;
    glint = beamColor.rgb * beam.y;
#ifdef POINTS
    vec3 world = (beamToWorld * vec4(place, 1.0)).xyz;
    vec3 worldNormal = mat3(beamToWorld) * normal;
    light += Shine(points[0], world, worldNormal) + Shine(points[1], world, worldNormal);
#endif
#endif

    float thickness = distance(place, eyeInBeam.xyz) * fogDensity;
    float halfClarity = exp2(-0.72 * thickness * sqrt(thickness));
    float clarity = halfClarity * halfClarity;
    vec3 glow = albedo * (finish.y * max(halfClarity, fogColor.w));
    vec3 lit = (albedo * light + glint) * clarity + glow;
    vec3 fog = fogColor.rgb * (1.0 - clarity);

#ifdef BLENDED
    pixel = vec4(ToScreen(lit + fog * cover), cover) * paint.a;
#else
    pixel = vec4(ToScreen(lit + fog), (max(glow.r, max(glow.g, glow.b)) - 0.35) * 0.3);
#endif
}
