layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in float glyphEdge;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 clipDistances;

uniform mat4 viewProjection;

out vec2 uv;
out float edge;
out vec4 tint;
out vec4 clip;

void main() {
    uv = texturePoint;
    edge = glyphEdge;
    tint = vec4(color.rgb * color.a, color.a);
    clip = clipDistances;
    gl_Position = viewProjection * vec4(position, 1.0);
}
