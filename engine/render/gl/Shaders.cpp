/*
 * Holds the GLSL text of three vertex and fragment pairs: instanced scene meshes, the sky
 * gradient, and batched UI polygons. The sources carry no version line, since ShaderProgram puts
 * it in front together with any defines. Attribute locations and uniform names here must match the
 * ones the C++ side sets up, as a wrong uniform name just yields location -1 and no error.
 */
#include "engine/render/gl/Shaders.h"

namespace engine::gl::shaders {

// The model matrix arrives as four columns at locations 3 to 6. Normal example: with scale (2, 1,
// 1), the normal (1, 1, 0) is divided by (4, 1, 1) to (0.25, 1, 0), and the basis makes it (0.5,
// 1, 0). It is not unit length, so the fragment stage normalizes it; the 1e-8 floor guards an axis
// scaled to zero.
const std::string_view kSceneVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec4 i_model3;
layout(location = 7) in vec4 i_color;

uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;

out vec3 v_normal;
out vec2 v_uv;
flat out vec4 v_color;  // one per instance: nothing to interpolate
out vec3 v_fromCamera;

void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position, 1.0);
    // For rotation x scale, dividing by the squared column lengths gives the inverse
    // transpose: normals stay right under non-uniform scale without a matrix inverse.
    mat3 basis = mat3(model);
    vec3 squared = vec3(dot(basis[0], basis[0]), dot(basis[1], basis[1]), dot(basis[2], basis[2]));
    v_normal = basis * (a_normal / max(squared, vec3(1e-8)));
    v_uv = a_uv;
    v_color = i_color;
    v_fromCamera = world.xyz - u_cameraPosition;
    gl_Position = u_viewProjection * world;
}
)";

// LIT and TEXTURED come as 0 or 1 from ScenePrograms::Build. The ambient factor is 1.1 for a
// normal straight up, 0.95 sideways and 0.8 straight down. Fog goes on after emission, so glowing
// things fade too: with start 10 and end 30, a fragment 20 away is half fog. The 0.001 floor
// avoids dividing by zero when start equals end. Alpha is left out of lighting and fog.
const std::string_view kSceneFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
flat in vec4 v_color;
in vec3 v_fromCamera;  // distance is not linear across a triangle: taken per fragment

uniform sampler2D u_texture;
uniform vec3 u_lightDirection;  // the way the light travels
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_emission;
uniform vec3 u_fog;  // start, end, on (0 or 1)
uniform vec3 u_fogColor;

out vec4 o_color;

// Variants: TEXTURED samples u_texture, LIT applies the light (a software rasteriser pays
// for every instruction, branches on uniforms included).
void main() {
    vec4 albedo = v_color;
#if TEXTURED
    albedo *= texture(u_texture, v_uv);
#endif
    vec3 color = albedo.rgb;
#if LIT
    vec3 n = normalize(v_normal);
    float diffuse = max(dot(n, -u_lightDirection), 0.0);
    // A sky-and-ground ambient: tops a little brighter than undersides.
    float hemisphere = mix(0.8, 1.1, n.y * 0.5 + 0.5);
    color = albedo.rgb * (u_ambient * hemisphere + u_lightColor * diffuse);
#endif
    color += u_emission;
    float fogAmount = u_fog.z * clamp((length(v_fromCamera) - u_fog.x) / max(u_fog.y - u_fog.x, 0.001), 0.0, 1.0);
    o_color = vec4(mix(color, u_fogColor, fogAmount), albedo.a);
}
)";

// Needs no vertex data: vertex ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one
// triangle that covers the whole clip square. With z equal to w the depth is 1.0, so against a
// depth buffer cleared to 1 the test must accept equal values.
const std::string_view kSkyVertex = R"(
uniform mat4 u_worldFromClip;

out vec4 v_far;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    // The far point behind this corner, divided per fragment: directions stay true across the screen.
    v_far = u_worldFromClip * vec4(corner, 1.0, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The height is the y of a unit direction: 0 at the horizon, 1 straight up. Below the horizon the
// colour is u_bottom, from u_blendHeight upwards u_top; with a blend height of 0.5, a height of
// 0.25 is an even mix. u_blendHeight must be above 0, since smoothstep is undefined for equal
// edges.
const std::string_view kSkyFragment = R"(
in vec4 v_far;

uniform vec3 u_top;
uniform vec3 u_bottom;
uniform vec3 u_eye;
uniform float u_blendHeight;

out vec4 o_color;

void main() {
    float height = normalize(v_far.xyz / v_far.w - u_eye).y;
    vec3 color = mix(u_bottom, u_top, smoothstep(0.0, u_blendHeight, height));
    // Half a step of noise hides the bands of an 8-bit gradient (interleaved gradient
    // noise: no trigonometry, which a software rasteriser pays dearly for).
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    o_color = vec4(color + (noise - 0.5) / 255.0, 1.0);
}
)";

// There is no model matrix: positions must already be in the space u_viewProjection expects. Give
// the vertices of one polygon the same a_distanceField, as the fragment stage compares the
// interpolated value with 0.5.
const std::string_view kBatchVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_distanceField;

uniform mat4 u_viewProjection;

out vec2 v_uv;
out vec4 v_color;
out float v_distanceField;

void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_distanceField = a_distanceField;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const std::string_view kBatchFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in float v_distanceField;

uniform sampler2D u_texture;

out vec4 o_color;

void main() {
    vec4 texel = texture(u_texture, v_uv);
    if (v_distanceField > 0.5) {
        // Alpha holds the distance to the outline (0.5 on it); one screen pixel of smoothing.
        float width = max(fwidth(texel.a) * 0.7, 0.001);
        float coverage = smoothstep(0.5 - width, 0.5 + width, texel.a);
        o_color = vec4(v_color.rgb, v_color.a * coverage);
    } else {
        o_color = texel * v_color;
    }
}
)";

}  // namespace engine::gl::shaders
