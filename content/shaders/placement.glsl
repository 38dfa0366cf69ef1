// Takes a mesh's vertex into the world.

layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
#ifdef SKINNED
layout(location = 3) in vec4 a_Joints;
layout(location = 4) in vec4 a_Weights;
#endif

uniform mat4 u_ViewProjection;
uniform vec4 u_Rows[72]; // Three rows of a matrix for each joint or instance.

mat3x4 Rows(int matrix) {
    return mat3x4(u_Rows[3 * matrix], u_Rows[3 * matrix + 1], u_Rows[3 * matrix + 2]);
}

void Place(out vec3 position, out vec3 normal) {
#if defined(SKINNED)
    ivec4 joints = ivec4(a_Joints);
    vec4 weights = a_Weights / dot(a_Weights, vec4(1.0));
    mat3x4 rows = Rows(joints.x) * weights.x + Rows(joints.y) * weights.y + Rows(joints.z) * weights.z +
                  Rows(joints.w) * weights.w;
#elif defined(INSTANCED)
    mat3x4 rows = Rows(gl_InstanceID);
#else
    mat3x4 rows = Rows(0);
#endif
    position = vec4(a_Position, 1.0) * rows;
    normal = normalize(vec4(a_Normal, 0.0) * rows);
    gl_Position = u_ViewProjection * vec4(position, 1.0);
}
