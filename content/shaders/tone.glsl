// From linear light to the screen: a filmic curve, then the display's gamma.
vec3 ToScreen(vec3 light) {
    vec3 filmic = light * (2.51 * light + 0.06) / (light * (2.43 * light + 0.59) + 0.14);
    return pow(clamp(filmic, 1e-5, 1.0), vec3(1.0 / 2.2));
}
