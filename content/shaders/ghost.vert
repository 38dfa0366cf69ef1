#include "placement.glsl"

uniform vec3 u_Eye;
uniform vec4 u_Color;

out vec4 v_Color;

void main() {
    vec3 position, normal;
    Place(position, normal);
    float edge = 1.0 - abs(dot(normal, normalize(u_Eye - position)));
    vec3 color = sqrt(u_Color.rgb) * (0.78 + 0.2 * normal.y) + 0.3 * edge * edge;
    v_Color = vec4(color, u_Color.a * (1.0 + 0.7 * edge));
}
