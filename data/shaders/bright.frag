// Shrinks what blooms to a quarter of the picture's size.

uniform sampler2D picture;
uniform vec2 pixelSize;

in vec2 uv;
out vec4 pixel;

vec3 Bloom(vec2 offset) {
    vec4 seen = textureLod(picture, uv + offset * pixelSize, 0.0);
    return seen.rgb * seen.rgb * seen.a;
}

void main() {
    vec3 sum = Bloom(vec2(-1, -1)) + Bloom(vec2(1, -1)) + Bloom(vec2(-1, 1)) + Bloom(vec2(1, 1));
    pixel = vec4(sum * 0.25, 1.0);
}
