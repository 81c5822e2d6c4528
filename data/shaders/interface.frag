uniform sampler2D image;

in vec2 texel;
in vec4 color;
out vec4 pixel;

void main() {
    pixel = textureLod(image, texel, 0.0) * color;
}
