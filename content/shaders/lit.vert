#include "placement.glsl"
#include "lighting.glsl"
#include "tone.glsl"

uniform vec4 u_Color;
uniform vec3 u_Emission;
uniform float u_Metal;

out vec4 v_Color;
#ifdef CRACKED
out vec4 v_Crack; // The place on the mesh, and a number that differs from one copy to the next.
#endif
#ifdef SHADOWED
uniform mat4 u_ShadowProjection;
out vec4 v_Shadow; // The place in the map, and how dark a shadow is here.
#endif

const vec3 RimTint = vec3(0.55, 0.68, 0.95);

void main() {
    vec3 position, normal;
    Place(position, normal);
    vec3 light = LightAt(position, normal, a_Color.a);
    vec3 albedo = a_Color.rgb * u_Color.rgb;
    vec3 color = albedo * light;

    vec3 toEye = normalize(u_Eye - position);
    float facing = max(dot(normal, toEye), 0.0);
    float brightness = dot(light, vec3(0.33));
#ifdef SKINNED
    // A fill and a rim lift people off the walls; both spare what faces up, such as the carpet.
    float upright = 1.0 - max(normal.y, 0.0);
    float rim = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
    color += (albedo * (0.04 + 0.3 * brightness) * facing + RimTint * rim * brightness * 0.22) * upright * a_Color.a;
#endif
    float glint = pow(max(dot(normal, normalize(toEye + vec3(0.25, 0.9, 0.1))), 1e-4), 14.0);
    color += u_Metal * glint * brightness * (albedo * 1.1 + 0.06);
    color += u_Emission * (0.5 + 1.1 * facing);

    v_Color = vec4(ToScreen(color), u_Color.a);
#ifdef CRACKED
    v_Crack = vec4(a_Position, floor(u_Rows[0].w * 7.0 + u_Rows[2].w * 19.0));
#endif
#ifdef SHADOWED
    vec4 inMap = u_ShadowProjection * vec4(position + normal * 0.03, 1.0);
    v_Shadow = vec4(inMap.xyz * 0.5 + 0.5, 0.26 * smoothstep(0.0, 0.6, normal.y) * step(-0.1, position.y));
#endif
}
