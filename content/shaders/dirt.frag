#include "noise.glsl"

in vec3 v_Position;
in vec3 v_Light;
in vec3 v_TowardsLight;
in float v_Depth;
out vec4 o_Color;

// Colours are as the screen shows them in full light.
const vec3 Topsoil = vec3(0.47, 0.30, 0.18);
const vec3 Loam = vec3(0.62, 0.40, 0.21);
const vec3 Sand = vec3(0.76, 0.58, 0.32);
const vec3 Clay = vec3(0.66, 0.34, 0.21);
const vec3 Marl = vec3(0.55, 0.47, 0.38);
const vec3 Slate = vec3(0.40, 0.41, 0.48);
const vec3 Stone = vec3(0.60, 0.58, 0.56);

// Turns the noise's lattice away from the level floor and upright walls of a tunnel.
const mat3 Askew = mat3(0.36, 0.48, -0.8, -0.8, 0.6, 0.0, 0.48, 0.64, 0.6);

vec3 Stratum(float depth) {
    vec3 color = mix(Topsoil, Loam, clamp((depth - 1.2) * 14.0, 0.0, 1.0));
    color = mix(color, Sand, clamp((depth - 3.0) * 14.0, 0.0, 1.0));
    color = mix(color, Clay, clamp((depth - 4.6) * 14.0, 0.0, 1.0));
    color = mix(color, Marl, clamp((depth - 6.8) * 14.0, 0.0, 1.0));
    color = mix(color, Slate, clamp((depth - 8.8) * 14.0, 0.0, 1.0));
    float seam = abs(fract(depth * 2.3) - 0.5) + abs(fract(depth * 3.7) - 0.5);
    return color * (0.9 + 0.16 * smoothstep(0.35, 0.5, seam));
}

// A cell of the lattice holds at most one pebble, wholly inside it, so no neighbour need be asked.
vec3 WithPebbles(vec3 ground, vec3 point, vec3 towardsLight, float share, float pixel) {
    vec3 cell = floor(point);
    vec3 random = Hash3(cell);
    vec3 offset = (point - cell - 0.5 - (random - 0.5) * 0.24) * (1.0 + 0.5 * random.yzx);
    float kind = fract(random.x * 31.0);
    float radius = 0.2 + 0.12 * random.z;
    float away = length(offset) + step(share, kind);
    float lit = dot(offset, towardsLight) / radius;

    float bed = 1.0 - smoothstep(radius * 0.9, radius + 0.08, away);
    vec3 pebble = mix(ground * 1.15, Stone, 0.25 + 0.7 * fract(kind * 17.0)) * (0.98 + 0.36 * lit);
    float inside = clamp((radius - away) / pixel, 0.0, 1.0);
    return mix(ground * (1.0 - bed * (0.26 - 0.2 * lit)), pebble, inside);
}

void main() {
    vec3 point = Askew * v_Position;
    vec3 towardsLight = Askew * v_TowardsLight;
    float pixel = 0.003 / gl_FragCoord.w; // About as many metres as a pixel covers.

    // The slope of the noise towards the light embosses it into clods.
    float clods = Noise(point * 9.0);
    float relief = clods - Noise(point * 9.0 + towardsLight * 0.3);
    float grain = Noise(point * 55.0) - 0.5;
    float closeness = clamp(1.3 - pixel * 110.0, 0.0, 1.0);

    vec3 color = Stratum(v_Depth + 0.1 * clods + 0.02 * grain);
    color *= 0.93 + 0.14 * clods + 0.55 * relief + 0.15 * grain * closeness;
    color = mix(color, WithPebbles(color, point.yzx * 24.0 + grain * 0.15, towardsLight.yzx, 0.4, pixel * 24.0), closeness);
    color = WithPebbles(color, point * 6.0 + (clods - 0.5) * 0.16, towardsLight, 0.5, pixel * 6.0);
    o_Color = vec4(color * v_Light, 1.0);
}
