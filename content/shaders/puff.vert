#include "placement.glsl"
#include "lighting.glsl"
#include "tone.glsl"

out vec4 v_Color;
out vec2 v_Corner;

// In place of a normal a puff has its corner, and whether it shines by itself.
void main() {
    vec3 position, unused;
    Place(position, unused);
    vec3 toEye = u_Eye - position;
    vec3 light = LightAt(position, normalize(normalize(toEye) + vec3(0.0, 0.9, 0.0)), 1.0) * (1.0 + 0.3 * a_Normal.y);
    vec3 color = mix(ToScreen(a_Color.rgb * light), sqrt(a_Color.rgb), a_Normal.z);
    v_Color = vec4(color, a_Color.a * smoothstep(0.1, 0.5, length(toEye)));
    v_Corner = a_Normal.xy;
}
