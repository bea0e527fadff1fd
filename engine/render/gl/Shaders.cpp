#include "engine/render/gl/Shaders.h"

namespace engine::gl::shaders {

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
out vec4 v_color;
out vec3 v_fromCamera;

void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position, 1.0);
    // The inverse transpose keeps normals right under non-uniform scale.
    v_normal = transpose(inverse(mat3(model))) * a_normal;
    v_uv = a_uv;
    v_color = i_color;
    v_fromCamera = world.xyz - u_cameraPosition;
    gl_Position = u_viewProjection * world;
}
)";

const std::string_view kSceneFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_fromCamera;  // distance is not linear across a triangle: taken per fragment

uniform sampler2D u_texture;
uniform vec3 u_lightDirection;  // the way the light travels
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_emission;
uniform float u_lit;
uniform vec3 u_fog;  // start, end, on (0 or 1)
uniform vec3 u_fogColor;

out vec4 o_color;

void main() {
    vec4 albedo = texture(u_texture, v_uv) * v_color;
    vec3 color = albedo.rgb;
    if (u_lit > 0.5) {
        vec3 n = normalize(v_normal);
        float diffuse = max(dot(n, -u_lightDirection), 0.0);
        // A sky-and-ground ambient: tops a little brighter than undersides.
        float hemisphere = mix(0.8, 1.1, n.y * 0.5 + 0.5);
        color = albedo.rgb * (u_ambient * hemisphere + u_lightColor * diffuse);
    }
    color += u_emission;
    float fogAmount = u_fog.z * clamp((length(v_fromCamera) - u_fog.x) / max(u_fog.y - u_fog.x, 0.001), 0.0, 1.0);
    o_color = vec4(mix(color, u_fogColor, fogAmount), albedo.a);
}
)";

const std::string_view kSkyVertex = R"(
out float v_height;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_height = corner.y;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

const std::string_view kSkyFragment = R"(
in float v_height;

uniform vec3 u_top;
uniform vec3 u_bottom;

out vec4 o_color;

void main() {
    vec3 color = mix(u_bottom, u_top, smoothstep(0.0, 1.0, v_height));
    // Half a step of noise hides the bands of an 8-bit gradient.
    float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
    o_color = vec4(color + (noise - 0.5) / 255.0, 1.0);
}
)";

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
