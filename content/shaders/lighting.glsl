// The light that reaches a point, in linear amounts. The floor is at y = 0: daylight and the lamps
// above it die away in the first metres of the tunnel.

uniform vec3 u_Eye;
uniform vec3 u_SunDirection;
uniform vec3 u_SunLight;
uniform int u_LampCount;
uniform vec4 u_LampPlaces[6]; // w is one over the square of the range.
uniform vec4 u_LampLights[6];

const vec3 SkyAmbient = vec3(0.056, 0.068, 0.090);
const vec3 GroundAmbient = vec3(0.054, 0.045, 0.040);
const vec3 NightAmbient = vec3(0.038, 0.070, 0.185);
const float SunShare = 0.08;
const float LampStrength = 1.65;
const vec3 TunnelAmbient = vec3(0.066, 0.066, 0.086);
// Underground the eye carries a faint light, which gives the dirt its shape.
const vec3 EyeLight = vec3(0.92, 0.82, 0.68);

float Openness(float height) {
    return smoothstep(-3.0, 0.0, height);
}

vec3 LampLight(vec3 position, vec3 normal) {
    float fromAbove = Openness(position.y);
    float fromBelow = smoothstep(-0.4, 0.0, -position.y - 0.1);
    vec3 light = vec3(0.0);
    for (int index = 0; index < u_LampCount; ++index) {
        vec4 place = u_LampPlaces[index];
        vec3 toLamp = place.xyz - position;
        float squared = dot(toLamp, toLamp) + 1e-4;
        float reach = squared * place.w;
        float window = max(1.0 - reach, 0.0);
        float facing = max(dot(normal, toLamp) * inversesqrt(squared) * 0.8 + 0.2, 0.0);
        float throughFloor = place.y > -0.2 ? fromAbove * fromAbove : fromBelow;
        light += u_LampLights[index].rgb * (window * window / (1.0 + 18.0 * reach) * facing * throughFloor);
    }
    return light * LampStrength;
}

vec3 LightAt(vec3 position, vec3 normal, float occlusion) {
    vec3 ambient = mix(GroundAmbient, SkyAmbient, normal.y * 0.5 + 0.5) * u_SunLight + NightAmbient / (0.8 + 0.5 * u_SunLight.g);
    vec3 daylight = ambient + u_SunLight * SunShare * max(-dot(normal, u_SunDirection), 0.0);

    vec3 toEye = u_Eye - position;
    float squared = dot(toEye, toEye) + 1e-4;
    float facing = max(dot(normal, toEye) * inversesqrt(squared), 0.0);
    vec3 gloom = TunnelAmbient * (1.0 + 0.4 * normal.y) + EyeLight * (0.25 + 0.75 * facing) / (1.3 + 0.55 * squared);
    gloom *= mix(0.72, 1.0, smoothstep(-9.0, -2.0, position.y));

    vec3 light = mix(gloom, daylight, Openness(position.y)) * occlusion * (0.4 + 0.6 * occlusion);
    return light + LampLight(position, normal) * mix(0.1, 1.0, occlusion);
}
