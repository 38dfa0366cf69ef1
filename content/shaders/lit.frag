in vec4 v_Color;
out vec4 o_Color;

#ifdef CRACKED
#include "cracks.glsl"
#endif
#ifdef SHADOWED
#include "shadow.glsl"
#endif

void main() {
    o_Color = v_Color;
#ifdef CRACKED
    o_Color.rgb *= CrackShade();
#endif
#ifdef SHADOWED
    o_Color.rgb *= ShadowShade();
#endif
}
