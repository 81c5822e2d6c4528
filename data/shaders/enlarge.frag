// Stretches the picture over the window, with a screen's faint lines.

uniform sampler2D picture;
uniform float linesPerPixel;

in vec2 uv;
out vec4 pixel;

void main() {
    float line = abs(fract(gl_FragCoord.y * linesPerPixel) - 0.5);
    pixel = vec4(textureLod(picture, uv, 0.0).rgb * (1.035 - line * 0.16), 1.0);
}
