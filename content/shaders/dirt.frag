#include "noise.glsl"

in vec3 v_Position;
in vec3 v_Light;
in vec3 v_TowardsLight;
in float v_Depth;
out vec4 o_Color;

// Colours are as the screen shows them in full light.
const vec3 Topsoil = vec3(0.52, 0.34, 0.21);
const vec3 Loam = vec3(0.64, 0.43, 0.24);
const vec3 Sand = vec3(0.76, 0.58, 0.32);
const vec3 Clay = vec3(0.68, 0.41, 0.26);
const vec3 Marl = vec3(0.55, 0.47, 0.38);
const vec3 Slate = vec3(0.40, 0.41, 0.48);
const vec3 Stone = vec3(0.60, 0.58, 0.56);

// Turns the noise's lattice away from the level floor and upright walls of a tunnel.
const mat3 Askew = mat3(0.36, 0.48, -0.8, -0.8, 0.6, 0.0, 0.48, 0.64, 0.6);

// Each colour begins just above one of the terrain's strata, so that harder ground looks different.
vec3 Stratum(float depth) {
    vec3 color = mix(Topsoil, Loam, clamp((depth - 1.85) * 14.0, 0.0, 1.0));
    color = mix(color, Sand, clamp((depth - 2.85) * 14.0, 0.0, 1.0));
    color = mix(color, Clay, clamp((depth - 4.1) * 14.0, 0.0, 1.0));
    color = mix(color, Marl, clamp((depth - 5.35) * 14.0, 0.0, 1.0));
    color = mix(color, Slate, clamp((depth - 8.35) * 14.0, 0.0, 1.0));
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
    vec3 sides = abs(offset);
    float away = 0.55 * (length(offset) + max(max(sides.x, sides.y), sides.z)) + step(share, kind);
    float lit = dot(offset, towardsLight) / radius;

    float bed = 1.0 - smoothstep(radius * 0.9, radius + 0.08, away);
    vec3 pebble = mix(ground * 1.15, Stone, 0.25 + 0.7 * fract(kind * 17.0)) * (0.98 + 0.36 * lit);
    float inside = clamp((radius - away) / pixel, 0.0, 1.0);
    return mix(ground * (1.0 - bed * (0.26 - 0.2 * lit)), pebble, inside);
}

// The clod that the point lies on: three numbers of its own, and how far it is to the next one.
vec4 Clod(vec3 point) {
    vec3 base = floor(point);
    float nearest = 9.0;
    float second = 9.0;
    vec3 numbers = vec3(0.0);
    for (int corner = 0; corner < 8; ++corner) {
        vec3 cell = base + vec3(corner & 1, corner >> 1 & 1, corner >> 2);
        vec3 random = Hash3(cell) - 0.5;
        vec3 offset = cell + random * 0.62 - point;
        float away = dot(offset, offset);
        second = min(second, max(away, nearest));
        numbers = away < nearest ? random : numbers;
        nearest = min(nearest, away);
    }
    return vec4(numbers, second - nearest);
}

void main() {
    vec3 point = Askew * v_Position;
    vec3 towardsLight = Askew * v_TowardsLight;
    float pixel = 0.003 / gl_FragCoord.w; // About as many metres as a pixel covers.
    float closeness = clamp(1.3 - pixel * 110.0, 0.0, 1.0);
    // A coarse dirt leaves out the grain and the small pebbles, which show only near the eye.
#ifdef COARSE
    float grain = 0.0;
#else
    float grain = Noise(point * 48.0) - 0.5;
#endif

    // Each clod is a facet with a tilt of its own, and some have a crevice round them.
    vec4 clod = Clod(point * 8.0 + grain * 0.07);
    float tilt = dot(clod.xyz, towardsLight);
    float crevice = max(1.0 - clod.w * 9.0, 0.0) * max(0.35 - clod.y, 0.0);
    vec3 color = Stratum(v_Depth + 0.14 * clod.z);
    color *= 1.0 + 0.3 * tilt + 0.07 * clod.x + (0.09 * clamp(grain * 5.0, -1.0, 1.0) * abs(clod.z + 0.2) - 0.3 * crevice) * closeness;

#ifndef COARSE
    color = mix(color, WithPebbles(color, point.yzx * 26.0, towardsLight.yzx, 0.45, pixel * 26.0), closeness);
#endif
    color = WithPebbles(color, point * 5.5 + grain * 0.03, towardsLight, 0.45, pixel * 5.5);
    o_Color = vec4(color * v_Light, 1.0);
}
