// Sprites and letters, with premultiplied alpha.

uniform sampler2D sprites;
uniform sampler2D glyphs;

in vec2 uv;
in float edge;
in vec4 tint;
in vec4 clip;

out vec4 fragment;

// A little towards the larger picture, which keeps small icons crisp.
const float MipmapBias = -0.4;

#ifdef TESTS_DEPTH
uniform highp sampler2D worldDepth;
uniform vec2 texelsPerPixel;

float Visibility() {
    float world = texelFetch(worldDepth, ivec2(gl_FragCoord.xy * texelsPerPixel), 0).r;
    // The wall that a sign lies on slopes across each coarse texel, just as the sign does.
    float slack = fwidth(gl_FragCoord.z) / texelsPerPixel.y;
    return step(gl_FragCoord.z - slack, world);
}
#else
float Visibility() { return 1.0; }
#endif

void main() {
    float field = texture(glyphs, uv).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-4);
    // The last factor keeps the rim of the field clear, however small the letter.
    float letter = clamp((field - edge) / perPixel + 0.5, 0.0, 1.0) * min(field * 8.0, 1.0);
    vec4 sprite = texture(sprites, uv, MipmapBias);

    float isInside = step(0.0, min(min(clip.x, clip.y), min(clip.z, clip.w)));
    fragment = tint * (edge > 0.0 ? vec4(letter) : sprite) * isInside * Visibility();
}
