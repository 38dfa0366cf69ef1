#include "placement.glsl"
#include "lighting.glsl"
#include "noise.glsl"

uniform vec4 u_Color;

out vec3 v_Position;
out vec3 v_Light;
out vec3 v_TowardsLight; // Along the surface: the side on which its bumps are lit.
out float v_Depth;       // Among the strata, which wave.

void main() {
    vec3 position, normal;
    Place(position, normal);
    v_Position = position;
    // The square root is the display's gamma, near enough, and leaves none to take for each pixel.
    vec3 light = LightAt(position, normal, a_Color.a) * a_Color.rgb * u_Color.rgb;
    v_Light = sqrt(light * 2.1 / (1.0 + 0.6 * light));

    vec3 towardsLight = normalize(u_Eye - position) * 0.6 + vec3(0.3, 0.8, 0.2);
    v_TowardsLight = towardsLight - normal * dot(normal, towardsLight) * 0.8;
    v_Depth = -position.y + 0.5 * (Noise(position * vec3(0.7, 0.3, 0.7)) - 0.5);
}
