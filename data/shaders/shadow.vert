layout(location = 0) in vec3 position;

uniform mat4 model;

void main() {
    vec3 place = (worldToBeam * (model * vec4(position, 1.0))).xyz;
    gl_Position = vec4(place.xy * beamColor.w, (depthTerms.z * place.z + depthTerms.w) * 2.0 - place.z, place.z);
}
