// What a worn tape makes of the picture. FINE: with smoothed edges and the glow.

uniform sampler2D picture;
uniform sampler2D glow;
uniform vec2 pixelSize;
uniform float seconds; // which run on while the game is paused
uniform float damage;
uniform vec2 glowSize;
uniform vec4 glowStrips; // x: how many, y: the rows of each, z: how many side by side, w: the rows from line to line
uniform vec2 glowTarget; // the size of what the strips are drawn into

in vec2 uv;
out vec4 pixel;

const vec3 Luma = vec3(0.299, 0.587, 0.114);
const float Lines = 240.0;

vec3 Picture(vec2 at) {
    return textureLod(picture, at, 0.0).rgb;
}

#ifdef FINE
// The glow's rows lie in strips, a few side by side on each line, each sharing its last row with the next one's first,
// so that the two rows around any point are in one strip. Clamped as at the glow's edges, so that no tap reaches into
// the next strip.
vec3 Glow(vec2 at) {
    vec2 texel = clamp(at * glowSize, vec2(0.5), glowSize - 0.5);
    float strip = min(floor((texel.y - 0.5) / max(glowStrips.y - 1.0, 1.0)), glowStrips.x - 1.0);
    float line = floor((strip + 0.5) / glowStrips.z);
    texel += vec2(glowSize.x * (strip - line * glowStrips.z), line * glowStrips.w - (glowStrips.y - 1.0) * strip);
    return textureLod(glow, texel / glowTarget, 0.0).rgb;
}
#endif

// Blurs along an edge, never across it, which takes the stairs out of it.
vec3 Smoothed(vec2 at) {
#ifdef FINE
    vec2 corner = pixelSize * 0.5;
    float falling = dot(Picture(at + vec2(-corner.x, corner.y)) - Picture(at + vec2(corner.x, -corner.y)), Luma);
    float rising = dot(Picture(at + corner) - Picture(at - corner), Luma);
    vec2 edge = vec2(rising + falling, falling - rising);
    edge = clamp(edge / (min(abs(edge.x), abs(edge.y)) * 2.0 + 0.045), -1.5, 1.5) * pixelSize;
    return (Picture(at + edge) + Picture(at - edge)) * 0.5;
#else
    return Picture(at);
#endif
}

void main() {
    float field = mod(floor(seconds * 30.0), 512.0);
    float line = floor(uv.y * Lines);
    float lineNoise = Hash(vec2(line, field)) - 0.5;

    // The tracking band drifts up through the picture now and then; the heads change over at its foot.
    float band = max(1.0 - abs(uv.y + 0.1 - fract(seconds * 0.043) * 2.6) * 28.0, 0.0);
    float foot = max(1.0 - uv.y * 70.0, 0.0);
    float slab = Hash(vec2(floor(uv.y * 11.0 + field * 0.37), floor(field * 0.5)));
    // Tears come in bursts, so that what is on the tape can be made out between them.
    float burst = step(0.6, Hash(vec2(floor(field * 0.25), 7.0)));
    float tear = step(1.0 - damage * (0.04 + burst * 0.26), slab) * damage;

    vec2 at = uv;
    at.x += lineNoise * (0.0003 + band * 0.0022 + damage * 0.005 + tear * 0.03) + foot * 0.012 +
            tear * (fract(slab * 37.0) - 0.5) * 0.22;
    at.y += damage * damage * (fract(field * 0.618) - 0.5) * 0.03;

    // A tape keeps far less colour than brightness, and the colour comes late.
    vec3 sharp = Smoothed(at);
    vec3 late = Picture(at - vec2(0.0024 + damage * 0.008, 0.0));
    float luma = dot(sharp, Luma);
    float lateLuma = dot(late, Luma);
    vec3 color = luma + (luma - lateLuma) * 0.1 + mix(sharp - luma, late - lateLuma, 0.5) * 0.84;
    color.r = mix(color.r, late.r * 1.1, damage * 0.8);

#ifdef FINE
    vec3 haze = Glow(at);
    color *= color;
    color = sqrt(color + haze * haze * (1.0 - color));
#endif

    // A cheap camera crushes the shadows, lets them go green and blue, and burns out the lights.
    color *= mix(vec3(0.76, 0.84, 0.87), vec3(1.2, 1.17, 1.1), smoothstep(0.08, 0.62, luma));
    color = mix(color, smoothstep(0.02, 0.75, color) * vec3(1.04, 0.9, 0.88), damage * 0.8);

    float grain = Hash(floor(gl_FragCoord.xy * vec2(0.7, 1.0)) + field * vec2(17.0, 43.0)) - 0.5;
    color += grain * (0.022 + band * 0.02 + foot * 0.12 + damage * 0.1 + tear * 0.12) * vec3(1.0, 0.9, 1.15);
    color += band * 0.008 + step(0.5 - damage * 0.012, lineNoise) * (grain + 0.4) * damage;

    vec2 offCentre = uv - 0.5;
    float corner = dot(offCentre, offCentre);
    color *= 1.06 - corner * (0.35 + corner * 1.1 + damage * 0.9);
    pixel = vec4(color + vec3(0.008, 0.009, 0.013), 1.0);
}
