// Cracks that spread from the middle of a slab as u_Cracking goes from 0 to 1.
#include "noise.glsl"

uniform float u_Cracking;
in vec4 v_Crack;

// How far the point is from the border between two shards, and a number for the shard it lies on.
vec2 Shard(vec2 point, float seed) {
    float nearest = 8.0;
    float second = 8.0;
    float number = 0.0;
    for (int index = 0; index < 9; ++index) {
        vec2 cell = floor(point) + vec2(index % 3 - 1, index / 3 - 1);
        vec3 random = Hash3(vec3(cell, seed));
        float away = distance(cell + random.xy, point);
        second = min(second, max(away, nearest));
        number = away < nearest ? random.z : number;
        nearest = min(nearest, away);
    }
    return vec2(second - nearest, number);
}

float CrackShade() {
    float radius = length(v_Crack.xz);
    vec2 wobble = vec2(Noise(v_Crack.xyz * 28.0), Noise(v_Crack.zyx * 28.0 + 9.0)) - 0.5;
    // Shards are small at the blow and long towards the edge.
    vec2 shard = Shard(v_Crack.xz * 3.6 * inversesqrt(radius + 0.02) + wobble * 0.16, v_Crack.w);
    float spread = clamp((0.14 + 0.56 * u_Cracking - radius) * 4.0, 0.0, 1.0);
    float width = spread * (0.04 + 0.03 * u_Cracking);
    float crack = (1.0 - smoothstep(width * 0.5, width + 1e-3, shard.x)) * min(spread * 5.0, 1.0);
    float chippedEdge = 1.0 - smoothstep(width, width * 2.2 + 1e-3, shard.x);
    return (1.0 + spread * (0.1 * chippedEdge + 0.2 * (shard.y - 0.6))) * (1.0 - 0.78 * crack);
}
