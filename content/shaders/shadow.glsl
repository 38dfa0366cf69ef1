uniform highp sampler2DShadow u_ShadowMap;
in vec4 v_Shadow;

vec3 ShadowShade() {
    const float Blur = 0.0012;
    const float Bias = 0.0015;
    float lit = texture(u_ShadowMap, v_Shadow.xyz + vec3(Blur, 0.4 * Blur, -Bias)) +
                texture(u_ShadowMap, v_Shadow.xyz + vec3(-Blur, -0.4 * Blur, -Bias)) +
                texture(u_ShadowMap, v_Shadow.xyz + vec3(-0.4 * Blur, Blur, -Bias)) +
                texture(u_ShadowMap, v_Shadow.xyz + vec3(0.4 * Blur, -Blur, -Bias));
    vec2 fromMiddle = abs(v_Shadow.xy - 0.5);
    float inMap = 1.0 - smoothstep(0.4, 0.5, max(fromMiddle.x, fromMiddle.y));
    return 1.0 - vec3(1.0, 0.95, 0.8) * (v_Shadow.w * inMap * (1.0 - lit / 4.0));
}
