in vec4 v_Color;
in vec2 v_Corner;
out vec4 o_Color;

void main() {
    o_Color = vec4(v_Color.rgb, v_Color.a * (1.0 - smoothstep(0.4, 1.0, dot(v_Corner, v_Corner))));
}
