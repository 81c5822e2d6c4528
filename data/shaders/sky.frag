uniform sampler2D clouds;
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 towardsMoon;
uniform float brightness;

in vec2 uv;
out vec4 pixel;

float Stars(vec3 way) {
    vec2 place = way.xz / (1.0 + way.y) * 70.0;
    float chance = Hash(floor(place));
    vec2 away = fract(place) - 0.25 - 0.5 * fract(chance * vec2(57.0, 131.0));
    return max(chance - 0.93, 0.0) * 6.0 * max(1.0 - dot(away, away) * 22.0, 0.0);
}

void main() {
    vec3 way = normalize((screenToWorld * vec4(uv * 2.0 - 1.0, 1.0, 0.0)).xyz);
    float height = max(way.y, 0.0);
    float noise = textureLod(clouds, way.xz / (height + 0.3) * 0.22 + eye.w * vec2(0.002, 0.0007), 0.0).r;
    float cloud = smoothstep(0.42, 0.75, noise);

    vec3 offMoon = way - towardsMoon;
    float squared = dot(offMoon, offMoon);
    float seas = 0.8 + 0.2 * sin(offMoon.x * 130.0 + 2.0 * sin(offMoon.y * 170.0));
    float disc = smoothstep(0.00078, 0.00062, squared) * (1.0 - 0.7 * cloud);
    float aura = 0.0016 / (squared + 0.012);

    vec3 sky = mix(horizon, zenith, sqrt(height)) * (1.0 + 1.6 * cloud);
    sky += vec3(0.55, 0.7, 1.0) * (aura * (0.35 + 1.1 * cloud) + Stars(way) * (1.0 - cloud) * height * height);
    sky += vec3(2.2, 2.3, 2.3) * disc * seas;
    sky *= brightness;

    // Things far off have the fog's colour, and so must the sky behind them.
    float fog = smoothstep(0.62, 0.1, height) * (1.0 - fogColor.w);
    pixel = vec4(ToScreen(mix(sky, fogColor.rgb, fog)), disc * 0.2 * brightness);
}
