#version 440

// Compiled once for each material, with that material's name defined.

layout(location = 0) in vec4 vertexColor;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec3 parameters;

layout(location = 0) out vec4 result;

layout(std140, binding = 0) uniform Uniforms {
    mat4 matrix;
    vec2 pixelGrid;
    float opacity;
    float clipThreshold;
    float combineAlpha;
};

layout(binding = 1) uniform sampler2D picture;

#if defined(Grayscale)

vec3 Shade(vec3 texel)
{
    return vec3(dot(texel * vertexColor.rgb, vec3(0.299, 0.587, 0.114)));
}

#elif defined(HueSaturationBrightness)

// The first parameter turns the hue; the other two multiply saturation and brightness.
vec3 Shade(vec3 texel)
{
    vec3 color = texel * vertexColor.rgb;
    float brightness = max(color.r, max(color.g, color.b));
    float chroma = brightness - min(color.r, min(color.g, color.b));
    vec3 steps = (color.gbr - color.brg) / max(chroma, 1e-4) + vec3(0.0, 2.0, 4.0);
    float hue = (brightness == color.r ? steps.x : brightness == color.g ? steps.y : steps.z) / 6.0 + parameters.x;
    float saturation = clamp(chroma / max(brightness, 1e-4) * parameters.y, 0.0, 1.0);

    vec3 pure = clamp(abs(fract(hue + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    return mix(vec3(1.0), pure, saturation) * clamp(brightness * parameters.z, 0.0, 1.0);
}

#elif defined(ColorOverlay)

// The first parameter is how much the colour covers the picture.
vec3 Shade(vec3 texel)
{
    return mix(texel, vertexColor.rgb, clamp(parameters.x, 0.0, 1.0));
}

#else

vec3 Shade(vec3 texel)
{
    return texel * vertexColor.rgb;
}

#endif

void main()
{
    // Qt keeps textures premultiplied, while the materials' blend factors expect straight colours.
    vec4 texel = texture(picture, uv);
    float alpha = texel.a * vertexColor.a;
    if (alpha < clipThreshold)
        discard;
    result = vec4(Shade(texel.rgb / max(texel.a, 1e-4)) * mix(1.0, alpha, combineAlpha), alpha);
}
