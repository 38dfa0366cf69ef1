#include "noise.glsl"

uniform float u_Night;
uniform float u_Seconds;

in vec3 v_Direction;
out vec4 o_Color;

// Colours are as the screen shows them.
const vec3 DayZenith = vec3(0.22, 0.50, 0.92);
const vec3 DayHorizon = vec3(0.70, 0.87, 0.98);
const vec3 NightZenith = vec3(0.03, 0.05, 0.16);
const vec3 NightHorizon = vec3(0.12, 0.18, 0.38);
const vec3 Dusk = vec3(1.0, 0.55, 0.32);
const vec3 Sunlight = vec3(1.0, 0.96, 0.78);
const vec3 Moonlight = vec3(0.88, 0.92, 1.0);

float Disc(vec3 direction, vec3 towards, float radius) {
    return 1.0 - smoothstep(radius * 0.92, radius, distance(direction, normalize(towards)));
}

float Halo(vec3 direction, vec3 towards) {
    vec3 offset = direction - normalize(towards);
    return 1.0 / (1.0 + 70.0 * dot(offset, offset));
}

float Stars(vec3 direction) {
    vec3 point = direction * 55.0;
    vec3 random = Hash3(floor(point));
    float star = 1.0 - smoothstep(0.04, 0.17, distance(fract(point), 0.2 + 0.6 * random));
    return star * fract(random.x * 23.0);
}

void main() {
    vec3 direction = normalize(v_Direction);
    float height = sqrt(max(direction.y, 0.0));
    float dusk = 4.0 * u_Night * (1.0 - u_Night);
    float dark = smoothstep(0.55, 0.95, u_Night);
    vec3 color = mix(mix(DayHorizon, DayZenith, height), mix(NightHorizon, NightZenith, height), u_Night);
    color = mix(color, Dusk, dusk * dusk * (1.0 - height));

    vec3 sun = vec3(0.45, 0.75 - 1.2 * u_Night, 0.7);
    color += Sunlight * (Disc(direction, sun, 0.05) + 0.45 * Halo(direction, sun)) * (1.0 - dark);
    vec3 moon = vec3(0.16, 0.3, 0.9);
    float crescent = Disc(direction, moon, 0.05) * (1.0 - 0.92 * Disc(direction, moon + vec3(0.025, 0.012, 0.0), 0.044));
    color += Moonlight * (crescent + 0.14 * Halo(direction, moon) + Stars(direction) * height) * dark;

    vec3 overhead = vec3(direction.xz / (abs(direction.y) + 0.25) * 2.6 + u_Seconds * 0.012, 0.5);
    float cloud = 0.7 * Noise(overhead) + 0.3 * Noise(overhead * 3.1);
    vec3 cloudColor = mix(mix(vec3(1.0), NightHorizon * 1.35, u_Night), Dusk, 0.4 * dusk) * (1.3 - 0.5 * cloud);
    o_Color = vec4(mix(color, cloudColor, smoothstep(0.58, 0.66, cloud) * min(height * 2.2, 0.92)), 1.0);
}
