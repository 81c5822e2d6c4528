// Spreads the bloom, and adds the light that lamps and the flashlight leave in the fog.

uniform sampler2D bright;
uniform sampler2D depth;
uniform vec2 pixelSize;
// Its own picture's size, in pixels, whose rows are drawn in strips side by side (see `Glow` in tape.frag).
uniform vec2 glowSize;
uniform vec4 glowStrips; // x: how many, y: the rows of each, z: how many side by side, w: the rows from line to line
uniform vec4 haloPositions[HALOS]; // w: range
uniform vec4 haloDirections[HALOS]; // w: the cosine of half the cone
uniform vec4 haloColors[HALOS];
uniform int haloCount;
// The room that the camera is in, where there is no fog. Only the eye itself when it is outdoors.
uniform vec3 shelterMin;
uniform vec3 shelterMax;
uniform float beamHaze;

out vec4 pixel;

// Where this pixel of a strip lies in the glow's own picture, in UV.
vec2 Place() {
    vec2 square = vec2(glowSize.x, glowStrips.w);
    vec2 at = floor(gl_FragCoord.xy / square);
    float strip = at.y * glowStrips.z + at.x;
    return (gl_FragCoord.xy - at * square + vec2(0.0, (glowStrips.y - 1.0) * strip)) / glowSize;
}

vec3 Bloom(vec2 uv) {
    const int taps = 16;
    const float goldenAngle = 2.39996;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < taps; ++i) {
        float share = (float(i) + 0.5) / float(taps);
        float angle = float(i) * goldenAngle;
        vec2 offset = vec2(cos(angle), sin(angle)) * (0.4 + 4.6 * share);
        sum += textureLod(bright, uv + offset * pixelSize, 0.0).rgb * (1.1 - share);
    }
    return sum * (0.9 / float(taps));
}

// The fog's glow between two distances along a ray. Steps of equal angle, as the lamp sees them, each get the same
// share of its light, so a few are enough.
vec3 Halo(int lamp, vec3 way, float from, float to) {
    const int steps = 6;
    vec3 towards = haloPositions[lamp].xyz - eye.xyz;
    float abreast = dot(towards, way);
    vec3 nearest = way * abreast - towards;
    float gap = sqrt(dot(nearest, nearest) + 0.06);
    // No step is nearer the lamp than the ray passes it.
    if (gap >= haloPositions[lamp].w || to <= from) {
        return vec3(0.0);
    }
    float first = atan((from - abreast) / gap);
    float sweep = atan((to - abreast) / gap) - first;

    // Each step turns the last one on by the same angle.
    float angle = first + sweep * 0.5 / float(steps);
    vec2 turn = vec2(cos(sweep / float(steps)), sin(sweep / float(steps)));
    vec2 along = vec2(cos(angle), sin(angle));
    float sum = 0.0;
    for (int i = 0; i < steps; ++i) {
        vec3 outwards = nearest * (along.x / gap) + way * along.y;
        float cone = smoothstep(haloDirections[lamp].w, 1.0, dot(outwards, haloDirections[lamp].xyz));
        sum += (0.035 + cone * cone) * max(1.0 - gap / (along.x * haloPositions[lamp].w), 0.0);
        along = vec2(along.x * turn.x - along.y * turn.y, along.y * turn.x + along.x * turn.y);
    }
    return haloColors[lamp].rgb * (sum * sweep / (gap * float(steps)));
}

void main() {
    vec2 uv = Place();
    vec3 ray = (screenToWorld * vec4(uv * 2.0 - 1.0, 1.0, 0.0)).xyz;
    vec3 way = normalize(ray);
    float far = length(ray) * depthTerms.y / (textureLod(depth, uv, 0.0).r - depthTerms.x);
    vec3 exits = max((shelterMin - eye.xyz) / (way + 1e-7), (shelterMax - eye.xyz) / (way + 1e-7));
    float near = min(exits.x, min(exits.y, exits.z));

    vec3 glow = Bloom(uv);
    for (int lamp = 0; lamp < haloCount; ++lamp) {
        glow += Halo(lamp, way, near, far);
    }

    vec3 inBeam = eyeInBeam.xyz + mat3(worldToBeam) * way * 3.0;
    float offAxis = length(inBeam.xy) / max(inBeam.z, 0.001) * beamColor.w;
    glow += beamColor.rgb * (beamHaze * smoothstep(0.75, 0.0, offAxis) * far / (far + 6.0));

    pixel = vec4(sqrt(glow), 1.0);
}
