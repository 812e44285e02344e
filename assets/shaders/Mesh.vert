#version 440

layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv0;
layout(location = 3) in vec2 uv1;
layout(location = 4) in float tangentW;

layout(location = 0) out vec4 vertexColor;
layout(location = 1) out vec2 uv;
layout(location = 2) out vec3 parameters;

layout(std140, binding = 0) uniform Uniforms {
    mat4 matrix;
    vec2 pixelGrid; // The viewport's size, or zero to leave the vertices where they are.
    float opacity;
    float clipThreshold;
    float combineAlpha;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    vertexColor = vec4(color.rgb, color.a * opacity);
    uv = uv0;
    parameters = vec3(uv1, tangentW);

    vec4 placed = matrix * position;
    // Slightly more than a half, so that both edges of a picture on a half pixel go the same way.
    if (pixelGrid.x > 0.0)
        placed.xy = floor((placed.xy * 0.5 + 0.5) * pixelGrid + 0.51) / pixelGrid * 2.0 - 1.0;
    gl_Position = placed;
}
