#include "placement.glsl"

uniform vec2 u_Shift; // On the screen, which is two units wide and high.

void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position.xy += u_Shift * gl_Position.w;
}
