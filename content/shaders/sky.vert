uniform mat4 u_ClipToWorld;
uniform vec3 u_Eye;

out vec3 v_Direction;

// One triangle covers the screen, on the far plane.
void main() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    vec4 far = u_ClipToWorld * gl_Position;
    v_Direction = far.xyz / far.w - u_Eye;
}
