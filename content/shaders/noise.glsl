// Noise from arithmetic alone. Sines would differ from one graphics chip to the next.

vec3 Hash3(vec3 cell) {
    vec3 mixed = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    mixed += dot(mixed, mixed.yxz + 33.33);
    return fract((mixed.xxy + mixed.yxx) * mixed.zyx);
}

vec4 Hash4(vec4 numbers) {
    vec4 mixed = fract(numbers * 0.1031);
    mixed *= mixed + 33.33;
    return fract(2.0 * mixed * mixed);
}

// Smooth, from 0 to 1, with features about one unit apart.
float Noise(vec3 point) {
    vec3 cell = floor(point);
    vec3 blend = point - cell;
    blend *= blend * (3.0 - 2.0 * blend);
    vec4 numbers = dot(cell, vec3(1.0, 57.0, 113.0)) + vec4(0.0, 1.0, 57.0, 58.0);
    vec4 corners = mix(Hash4(numbers), Hash4(numbers + 113.0), blend.z);
    vec2 edges = mix(corners.xy, corners.zw, blend.y);
    return mix(edges.x, edges.y, blend.x);
}
