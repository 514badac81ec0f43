#pragma once
// The scene's shader bodies, in the subset of GLSL 3.30 core and GLSL ES 3.00 that both accept
// (GlShader puts the #version line in front; GlRenderer puts InstanceInputs before the instanced
// vertex shaders).

namespace Platform::GlRendererShaders {

// What every instanced vertex shader (meshes, blob shadows, sprites) reads per instance: its model
// matrix as four columns and its colour, in the layout GlRenderer streams them; and the camera.
// Each body follows it.
inline constexpr const char* InstanceInputs = R"(
layout(location = 2) in vec4 model0;
layout(location = 3) in vec4 model1;
layout(location = 4) in vec4 model2;
layout(location = 5) in vec4 model3;
layout(location = 6) in vec4 instanceColor;
uniform mat4 viewProjection;
mat4 instanceModel() {
    return mat4(model0, model1, model2, model3);
}
)";

// Instanced meshes: the unit mesh's corners, normals and colours, one model matrix and colour an
// instance (the two colours multiply).
// The lighting is Lighting::Shade, term for term, worked out per corner: the models are faceted, so
// a face's corners share its normal and the colour is the same across it as per pixel, while the
// software rasteriser interpolates one output instead of two and runs next to nothing per pixel.
// The normal goes through the model matrix's cofactor matrix (its inverse transpose times its
// determinant: the same direction, without the inverse), its sign kept for a mirroring matrix.
inline constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 7) in vec4 paint;
uniform vec3 towardsLight;
uniform vec3 lightColor;
uniform vec3 ambientColor;
uniform vec3 emission;
uniform float unlit;
out vec4 vColor;
void main() {
    vec3 a = model0.xyz, b = model1.xyz, c = model2.xyz;
    vec3 across = cross(b, c);
    mat3 cofactor = mat3(across, cross(c, a), cross(a, b));
    vec3 n = normalize(cofactor * normal) * sign(dot(a, across));
    vec4 color = instanceColor * paint;
    float diffuse = max(dot(n, towardsLight), 0.0);
    vec3 lit = min(color.rgb * (ambientColor + lightColor * diffuse), vec3(1.0));
    vec3 rgb = mix(lit, color.rgb, unlit) + emission;
    vColor = vec4(min(rgb, vec3(1.0)), color.a);
    gl_Position = viewProjection * (instanceModel() * vec4(position, 1.0));
}
)";

// The meshes' and the lines' pixels: the colour their corners were given.
inline constexpr const char* CornerColourFragment = R"(
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Blob shadows: the unit quad in the x–z plane per instance (a mesh instance's matrix and colour),
// cut to the disc inscribed in it. Two triangles a shadow where a polygon of the same roundness
// takes many thin ones, each costing the software rasteriser its set-up over the whole disc.
inline constexpr const char* ShadowVertex = R"(
layout(location = 0) in vec2 corner;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = corner;
    vColor = instanceColor;
    gl_Position = viewProjection * (instanceModel() * vec4(corner.x, 0.0, corner.y, 1.0));
}
)";

inline constexpr const char* ShadowFragment = R"(
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * step(dot(vUv, vUv), 0.25));
}
)";

// Lines and trails: triangles built on the CPU, coloured per corner, never lit.
inline constexpr const char* LineVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
uniform mat4 viewProjection;
out vec4 vColor;
void main() {
    vColor = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Sprites: a unit quad (corners −0.5…0.5) per instance, placed by a model matrix, its shape drawn
// from a distance function so edges stay crisp at any size.
inline constexpr const char* SpriteVertex = R"(
layout(location = 0) in vec2 corner;
layout(location = 7) in float shape;
out vec2 vUv;
out vec4 vColor;
out float vShape;
void main() {
    vUv = corner;
    vColor = instanceColor;
    vShape = shape;
    gl_Position = viewProjection * (instanceModel() * vec4(corner, 0.0, 1.0));
}
)";

// Shape numbers follow SpriteShape: Square, RoundedSquare, Disc, SoftDisc, Ring, Diamond,
// Triangle, Cross, Star. The interface's shader takes everything before main (GlUiRenderer).
inline constexpr const char* SpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vShape;
layout(location = 0) out vec4 fragColor;

float box(vec2 p, vec2 halfSize) {
    vec2 d = abs(p) - halfSize;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

// Inside when negative: the side of the edge from a star's tip to its inner corner.
float star(vec2 p) {
    const float sector = 1.2566371;  // 2π / 5
    float angle = atan(p.x, p.y);     // 0 straight up, so a tip points up
    float t = mod(angle + sector * 0.5, sector) - sector * 0.5;
    vec2 q = length(p) * vec2(cos(t), abs(sin(t)));
    vec2 tip = vec2(0.5, 0.0);
    vec2 inner = 0.21 * vec2(cos(sector * 0.5), sin(sector * 0.5));
    vec2 edge = normalize(inner - tip);
    vec2 rel = q - tip;
    return edge.y * rel.x - edge.x * rel.y;
}

float distanceTo(int kind, vec2 p) {
    if (kind == 0) return box(p, vec2(0.5));
    if (kind == 1) return box(p, vec2(0.35)) - 0.15;
    if (kind == 2) return length(p) - 0.5;
    if (kind == 4) return abs(length(p) - 0.4) - 0.1;
    if (kind == 5) return (abs(p.x) + abs(p.y) - 0.5) * 0.7071;
    if (kind == 6) {
        vec2 n = vec2(0.8944, 0.4472);
        return max(-0.5 - p.y, dot(vec2(abs(p.x) - 0.5, p.y + 0.5), n));
    }
    if (kind == 7) {
        vec2 r = vec2(p.x + p.y, p.x - p.y) * 0.7071;
        return min(box(r, vec2(0.1, 0.48)), box(r, vec2(0.48, 0.1)));
    }
    return star(p);
}

// The soft disc has no edge to measure: its opacity falls from the centre to nothing at the rim.
float softDisc(vec2 p) {
    return 1.0 - smoothstep(0.0, 0.5, length(p));
}

void main() {
    int kind = int(vShape + 0.5);
    float alpha;
    if (kind == 3) {
        alpha = softDisc(vUv);
    } else {
        float d = distanceTo(kind, vUv);
        float w = max(fwidth(d), 1e-4);
        alpha = clamp(0.5 - d / w, 0.0, 1.0);
    }
    if (alpha <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

// Particles: camera-facing quads, soft round dots.
inline constexpr const char* ParticleVertex = R"(
layout(location = 0) in vec2 corner;
layout(location = 2) in vec4 centerAndSize;
layout(location = 3) in vec4 color;
uniform mat4 viewProjection;
uniform vec3 cameraRight;
uniform vec3 cameraUp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = corner;
    vColor = color;
    vec3 world = centerAndSize.xyz + (cameraRight * corner.x + cameraUp * corner.y) * centerAndSize.w;
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* ParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float r = length(vUv) * 2.0;
    float alpha = 1.0 - smoothstep(0.55, 1.0, r);
    if (alpha <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

// Glyphs: quads built on the CPU, coverage from a one-channel atlas.
inline constexpr const char* TextVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

inline constexpr const char* TextFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D atlas;
layout(location = 0) out vec4 fragColor;
void main() {
    float coverage = texture(atlas, vUv).r;
    if (coverage <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

}  // namespace Platform::GlRendererShaders
