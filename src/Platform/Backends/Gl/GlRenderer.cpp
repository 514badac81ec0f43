/*
 * Draws the world with OpenGL: Render turns the render list into a frame, collects its texts and
 * hands it to Draw, which paints opaque meshes, shadows, transparent meshes, lines, sprites,
 * particles and text in that order. Init has to succeed first, as it makes the programs, buffers
 * and vertex arrays the draw steps use. The mesh, sprite and particle steps take turns with one
 * staging vector, each clearing and refilling it before its upload. Blended steps run with depth
 * writes off, so opaque meshes can hide them but they leave no depth behind.
 */
#include "Platform/Backends/Gl/GlRenderer.h"

#include <GL/glew.h>

#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <string_view>

#include "Platform/Backends/Gl/GlRendererShaders.h"
#include "Platform/Backends/Gl/GlShader.h"
#include "Platform/Camera.h"
#include "Platform/Rendering/RenderList.h"
#include "Platform/Rendering/TextMesh.h"

namespace Platform {

namespace {
// Floats per instance in each stream: 16 for the matrix and 4 for the colour make 20, and the
// shape makes 21. They set the strides below, so they have to change together with what the draw
// methods push into staging.
constexpr int MeshInstanceFloats = 20;     // model matrix, colour
constexpr int SpriteInstanceFloats = 21;   // model matrix, colour, shape
constexpr int ParticleInstanceFloats = 8;  // centre and size, colour

// With a buffer bound, OpenAL's graphics counterpart reads the pointer argument of an attribute as
// a byte offset into that buffer.
void* Offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

// A mat4 as four vec4 attributes from `first` on, then a vec4 colour, in a per-instance stream: the
// instanced shaders' InstanceInputs, from location 2.
void InstanceMatrixAndColour(int first, int strideFloats, size_t byteOffset) {
    // The caller must have bound both the vertex array and the instance buffer, because
    // glVertexAttribPointer records the pair that is bound at that moment. Within one instance the
    // columns start at bytes 0, 16, 32 and 48 and the colour at byte 64.
    const GLsizei stride = GLsizei(strideFloats * sizeof(float));
    for (int column = 0; column < 4; ++column)
        glVertexAttribPointer(GLuint(first + column), 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(byteOffset + size_t(column) * 4 * sizeof(float)));
    glVertexAttribPointer(GLuint(first + 4), 4, GL_FLOAT, GL_FALSE, stride, Offset(byteOffset + 16 * sizeof(float)));
}

void EnableInstanced(int first, int count) {
    for (int i = first; i < first + count; ++i) {
        glEnableVertexAttribArray(GLuint(i));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex, so
        // all corners of a shape share one matrix and colour.
        glVertexAttribDivisor(GLuint(i), 1);
    }
}

void Push(std::vector<float>& out, const Matrix4& m) {
    // glm stores a matrix column by column, which is the order in which the four vec4 attributes
    // read it.
    const float* values = glm::value_ptr(m);
    out.insert(out.end(), values, values + 16);
}

void Push(std::vector<float>& out, const Color& c) { out.insert(out.end(), {c.r, c.g, c.b, c.a}); }

unsigned Program(std::string_view vertex, std::string_view fragment, const char* name, std::string* error) {
    std::string why;
    const unsigned program = GlShader::Build(vertex, fragment, &why);
    if (!program && error) *error = std::string(name) + " " + why;
    return program;
}

// An instanced vertex shader: the instance stream's inputs, then its body.
std::string Instanced(const char* body) { return std::string(GlRendererShaders::InstanceInputs) + body; }

void Blended(bool on) {
    if (on) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up: half-transparent paint over an alpha
        // of 1 gives 0.5 + 0.5 = 1, where the colour factors would leave 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended shapes still test against the depth of opaque ones but write none, so they don't
        // cut holes into what is blended after them.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        // Writes have to come back on for the next opaque meshes, and clearing the depth buffer
        // obeys this mask too.
        glDepthMask(GL_TRUE);
    }
}
}  // namespace

// Needs the GL context to be current still. Names that are 0, such as that of a program that did
// not build, are skipped.
GlRenderer::~GlRenderer() {
    for (unsigned p : {meshProgram, lineProgram, spriteProgram, particleProgram, shadowProgram})
        if (p) glDeleteProgram(p);
    for (MeshBuffers& m : meshes) {
        if (m.vertexArray) glDeleteVertexArrays(1, &m.vertexArray);
        if (m.vertexBuffer) glDeleteBuffers(1, &m.vertexBuffer);
        if (m.indexBuffer) glDeleteBuffers(1, &m.indexBuffer);
    }
    for (unsigned array : {lineArray, spriteArray, particleArray, shadowArray})
        if (array) glDeleteVertexArrays(1, &array);
    for (unsigned buffer : {instanceBuffer, lineBuffer, quadBuffer, spriteInstances, particleInstances})
        if (buffer) glDeleteBuffers(1, &buffer);
}

bool GlRenderer::Init(std::string* error) {
    namespace S = GlRendererShaders;
    // Each program is built only if the one before it succeeded. The error therefore names the
    // first failure, and a nonzero shadowProgram at the end means that all five exist.
    meshProgram = Program(Instanced(S::MeshVertex), S::CornerColourFragment, "mesh", error);
    lineProgram = meshProgram ? Program(S::LineVertex, S::CornerColourFragment, "line", error) : 0;
    spriteProgram = lineProgram ? Program(Instanced(S::SpriteVertex), S::SpriteFragment, "sprite", error) : 0;
    particleProgram = spriteProgram ? Program(S::ParticleVertex, S::ParticleFragment, "particle", error) : 0;
    shadowProgram = particleProgram ? Program(Instanced(S::ShadowVertex), S::ShadowFragment, "shadow", error) : 0;
    if (!shadowProgram) return false;
    if (!text.Init(error)) {
        if (error) *error = "text " + *error;
        return false;
    }
    if (!interfaceRenderer.Init(error)) {
        if (error) *error = "interface " + *error;
        return false;
    }
    // A uniform the linker dropped gives -1, and OpenGL ignores values set at that location, so
    // the results need no check.
    mesh.viewProjection = glGetUniformLocation(meshProgram, "viewProjection");
    mesh.towardsLight = glGetUniformLocation(meshProgram, "towardsLight");
    mesh.lightColor = glGetUniformLocation(meshProgram, "lightColor");
    mesh.ambientColor = glGetUniformLocation(meshProgram, "ambientColor");
    mesh.emission = glGetUniformLocation(meshProgram, "emission");
    mesh.unlit = glGetUniformLocation(meshProgram, "unlit");
    lineViewProjection = glGetUniformLocation(lineProgram, "viewProjection");
    spriteViewProjection = glGetUniformLocation(spriteProgram, "viewProjection");
    particleViewProjection = glGetUniformLocation(particleProgram, "viewProjection");
    particleRight = glGetUniformLocation(particleProgram, "cameraRight");
    particleUp = glGetUniformLocation(particleProgram, "cameraUp");
    shadowViewProjection = glGetUniformLocation(shadowProgram, "viewProjection");

    // Has to exist before UploadMeshes, which ties each mesh's vertex array to it; the shadow
    // array further down uses it too.
    glGenBuffers(1, &instanceBuffer);
    UploadMeshes();

    glGenVertexArrays(1, &lineArray);
    glGenBuffers(1, &lineBuffer);
    glBindVertexArray(lineArray);
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer);
    glEnableVertexAttribArray(0);
    // Position and colour are interleaved in one LineVertex, so the stride is the whole struct and
    // offsetof finds each field.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), Offset(offsetof(LineVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex), Offset(offsetof(LineVertex, color)));

    // Bottom left, bottom right, top left, top right of a square with sides of 1 around the
    // origin. The strip makes two triangles of the four corners, and the size comes from the
    // instance data.
    const float quad[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};  // a triangle strip
    glGenBuffers(1, &quadBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);

    // A vertex array drawing the shared quad's corners (location 0), its instance stream to follow.
    const auto quadArray = [&](unsigned& array) {
        glGenVertexArrays(1, &array);
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), Offset(0));
    };

    glGenBuffers(1, &spriteInstances);
    quadArray(spriteArray);
    glBindBuffer(GL_ARRAY_BUFFER, spriteInstances);
    // Six locations: 2 to 5 for the matrix columns, 6 for the colour and 7 for the shape.
    EnableInstanced(2, 6);
    InstanceMatrixAndColour(2, SpriteInstanceFloats, 0);
    // The shape follows the 20 floats of matrix and colour, at byte 80 of the instance.
    glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, SpriteInstanceFloats * sizeof(float), Offset(20 * sizeof(float)));

    quadArray(shadowArray);
    // Shadows read the buffer the meshes use, in the same layout, because DrawMeshes uploads both
    // together.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    EnableInstanced(2, 5);
    InstanceMatrixAndColour(2, MeshInstanceFloats, 0);

    glGenBuffers(1, &particleInstances);
    quadArray(particleArray);
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances);
    // Two locations are enough, as a particle has no matrix: 2 holds the centre with the size in
    // its fourth value, 3 the colour.
    EnableInstanced(2, 2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, ParticleInstanceFloats * sizeof(float), Offset(0));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, ParticleInstanceFloats * sizeof(float), Offset(4 * sizeof(float)));

    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

void GlRenderer::UploadMeshes() {
    // Starts at the first kind that has no buffers yet, so a later call from DrawMeshes adds just
    // the new ones. A mesh's index in the vector equals its kind, which DrawMeshBatches relies on
    // for its lookup.
    for (int kind = int(meshes.size()); kind < Meshes::Count(); ++kind) {
        const MeshData data = Meshes::Build(PrimitiveMesh(kind));
        MeshBuffers& m = meshes.emplace_back();
        glGenVertexArrays(1, &m.vertexArray);
        glGenBuffers(1, &m.vertexBuffer);
        glGenBuffers(1, &m.indexBuffer);
        glBindVertexArray(m.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
        // The vertex colour sits at location 7 because the instance stream takes 2 to 6.
        glEnableVertexAttribArray(7);
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, color)));
        // The vertex array remembers its index buffer, so this binding must be made while the
        // mesh's own array is bound; drawing then needs only the array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
        // The 16-bit indices have to match the GL_UNSIGNED_SHORT of the draw call, and they limit
        // a mesh to 65536 vertices.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint16_t)), data.indices.data(),
                     GL_STATIC_DRAW);
        // Attributes 2 to 6 come from the shared instance buffer, so it replaces the vertex buffer
        // as the bound one. The offset of 0 is only a start: DrawMeshBatches sets it anew for each
        // batch.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        EnableInstanced(2, 5);
        InstanceMatrixAndColour(2, MeshInstanceFloats, 0);
        m.indexCount = int(data.indices.size());
    }

    // The vertex array is released so that later index buffer bindings can't change the last
    // mesh's array.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlRenderer::Render(const RenderList& list, const Camera& camera, const ReferenceScreen::Viewport& viewport,
                        double time, RenderStats& stats) {
    if (viewport.width <= 0.0f || viewport.height <= 0.0f) return;
    // Built before the texts are added, because text.Add is handed this frame and its sprite list,
    // and Draw reads them afterwards.
    frame.Build(list, camera, time);
    text.Begin();
    list.ForEach<TextMesh>(
        [&](const TextMesh& t) { text.Add(t, frame, list.sprites, viewport.height, frame.sprites); });
    // Rounds to the nearest pixel where a plain cast would cut off: a width of 719.6 becomes 720,
    // not 719.
    glViewport(GLint(std::lround(viewport.x)), GLint(std::lround(viewport.y)), GLsizei(std::lround(viewport.width)),
               GLsizei(std::lround(viewport.height)));
    Draw(frame, list.lighting, stats);
}

// Sends a made-up frame through the same Draw as a real one, so that each program and blend state
// has been used once beforehand. Init must have run, and the drawing goes into whatever
// framebuffer is bound.
void GlRenderer::WarmUp() {
    // A speck of everything, far smaller than a pixel, in the middle of the screen.
    RenderFrame speck;
    // With this scale a shape one unit wide covers 0.001 of clip space, whose width is 2: half a
    // pixel on a screen 1000 pixels wide.
    speck.viewProjection = glm::scale(Matrix4(1.0f), Vector3(1e-3f));
    // The opaque batch comes first, because Draw takes the batches before opaqueBatchCount as
    // opaque and the rest as blended.
    for (bool transparent : {false, true}) {
        MeshBatch batch;
        batch.material.transparent = transparent;
        batch.blended = transparent;
        batch.instances.push_back({});
        speck.meshBatches.push_back(batch);
    }
    // The counts are set by hand here and must agree with the lists: one opaque batch in front,
    // and two instances over both batches.
    speck.opaqueBatchCount = 1;
    speck.shadows.push_back({});
    speck.meshInstanceCount = 2;
    speck.lineVertices.assign(3, LineVertex{});
    // Moves two corners away from the origin, so that the three vertices form a triangle with an
    // area.
    speck.lineVertices[1].position = Vector3(1, 0, 0);
    speck.lineVertices[2].position = Vector3(0, 1, 0);
    speck.sprites.push_back({});
    speck.particles.push_back({Vector3(0.0f), 1.0f, Color::White()});
    text.Begin();
    text.AddPlain(U"0", Matrix4(1.0f), 1.0f, Color::White());
    // The speck's draw calls are counted into a throwaway object and don't show up in a frame's
    // statistics.
    RenderStats ignored;
    Draw(speck, Lighting{}, ignored);
    interfaceRenderer.WarmUp();
}

void GlRenderer::RenderInterface(const UiFrame& ui, const RenderList& list, const ReferenceScreen::Viewport& viewport,
                                 RenderStats& stats) {
    interfaceRenderer.Render(ui, text, list.sprites, viewport, stats);
}

void GlRenderer::Draw(const RenderFrame& f, const Lighting& lighting, RenderStats& stats) {
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes as well, so a shape lying exactly on an earlier surface is still drawn
    // over it.
    glDepthFunc(GL_LEQUAL);
    DrawMeshes(f, lighting, stats);
    // DrawMeshes leaves blending off when it ends, so it is turned on here for the steps that
    // follow.
    Blended(true);
    DrawLines(f, stats);
    DrawSprites(f, stats);
    DrawParticles(f, stats);
    const int textCalls = text.Draw(f.viewProjection);
    stats.textDrawCalls += textCalls;
    stats.drawCalls += textCalls;
    stats.glyphs += text.GlyphCount();
    // Restores depth writes and turns blending off, so the next frame's opaque meshes start from
    // the state they need.
    Blended(false);
    glDisable(GL_DEPTH_TEST);
}

void GlRenderer::DrawMeshes(const RenderFrame& f, const Lighting& lighting, RenderStats& stats) {
    if (f.meshBatches.empty() && f.shadows.empty()) return;
    // Mesh kinds may have been added since Init, and a batch whose mesh has no buffers would be
    // skipped.
    if (int(meshes.size()) < Meshes::Count()) UploadMeshes();
    // The frame's instances in one upload: every batch's in order, then the shadows'.
    staging.clear();
    // Room for everything at once: 10 mesh instances and 3 shadows take 13 * 20 = 260 floats.
    staging.reserve(size_t(f.meshInstanceCount + int(f.shadows.size())) * MeshInstanceFloats);
    for (const MeshBatch& batch : f.meshBatches)
        for (const MeshInstance& instance : batch.instances) {
            Push(staging, instance.model);
            Push(staging, instance.color);
        }
    // Counted in instances, not floats: after 10 mesh instances staging holds 200 floats, so the
    // first shadow is instance 10.
    const size_t firstShadow = staging.size() / MeshInstanceFloats;
    for (const MeshInstance& shadow : f.shadows) {
        Push(staging, shadow.model);
        Push(staging, shadow.color);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Replaces the whole content under the same buffer name, so the vertex arrays that refer to it
    // stay valid.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(staging.size() * sizeof(float)), staging.data(), GL_STREAM_DRAW);

    // Runs on through both DrawMeshBatches calls. If the opaque batches hold 3 and 2 instances, it
    // stands at 5 when the first transparent batch is drawn.
    size_t first = 0;
    DrawMeshBatches(f, lighting, 0, size_t(f.opaqueBatchCount), first, stats);
    Blended(true);
    // Shadows come after the opaque meshes, so that they darken what is already painted, and
    // before the transparent ones, which then blend over them.
    DrawShadows(f, firstShadow, stats);
    DrawMeshBatches(f, lighting, size_t(f.opaqueBatchCount), f.meshBatches.size(), first, stats);
    Blended(false);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
}

void GlRenderer::DrawMeshBatches(const RenderFrame& f, const Lighting& lighting, size_t from, size_t to, size_t& first,
                                 RenderStats& stats) {
    if (from >= to) return;
    glUseProgram(meshProgram);
    glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, glm::value_ptr(f.viewProjection));
    glUniform3fv(mesh.towardsLight, 1, glm::value_ptr(lighting.towardsLight));
    glUniform3f(mesh.lightColor, lighting.lightColor.r, lighting.lightColor.g, lighting.lightColor.b);
    glUniform3f(mesh.ambientColor, lighting.ambientColor.r, lighting.ambientColor.g, lighting.ambientColor.b);
    // The meshes are wound so that faces turned to the viewer are clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    for (size_t i = from; i < to; ++i) {
        const MeshBatch& batch = f.meshBatches[i];
        const size_t count = batch.instances.size();
        const size_t at = first;
        // Moved on before the skip test below: a skipped batch's instances are in the upload all
        // the same, and the batches after it would otherwise read the wrong matrices.
        first += count;
        if (count == 0 || size_t(batch.mesh) >= meshes.size()) continue;
        const MeshBuffers& m = meshes[size_t(batch.mesh)];
        glBindVertexArray(m.vertexArray);
        // Points the instance attributes at this batch's part of the buffer: instance 5 starts at
        // byte 5 * 20 * 4 = 400. It needs instanceBuffer to be bound, which DrawMeshes has done.
        InstanceMatrixAndColour(2, MeshInstanceFloats, at * MeshInstanceFloats * sizeof(float));
        glUniform3f(mesh.emission, batch.material.emission.r, batch.material.emission.g, batch.material.emission.b);
        glUniform1f(mesh.unlit, batch.material.unlit ? 1.0f : 0.0f);
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr, GLsizei(count));
        ++stats.drawCalls;
        ++stats.meshBatches;
        stats.meshInstances += int(count);
    }
    // Culling is switched off again so that the flat shapes drawn later show whichever way they
    // are wound.
    glDisable(GL_CULL_FACE);
}

void GlRenderer::DrawShadows(const RenderFrame& f, size_t first, RenderStats& stats) {
    if (f.shadows.empty()) return;
    glDisable(GL_CULL_FACE);  // the quads face up, whichever way they are wound on screen
    glUseProgram(shadowProgram);
    glUniformMatrix4fv(shadowViewProjection, 1, GL_FALSE, glm::value_ptr(f.viewProjection));
    glBindVertexArray(shadowArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // The same shift as for a mesh batch: with 10 mesh instances in front, the shadows start at
    // byte 800.
    InstanceMatrixAndColour(2, MeshInstanceFloats, first * MeshInstanceFloats * sizeof(float));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(f.shadows.size()));
    ++stats.drawCalls;
    stats.shadows += int(f.shadows.size());
}

void GlRenderer::DrawLines(const RenderFrame& f, RenderStats& stats) {
    if (f.lineVertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, lineBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(f.lineVertices.size() * sizeof(LineVertex)), f.lineVertices.data(),
                 GL_STREAM_DRAW);
    glUseProgram(lineProgram);
    glUniformMatrix4fv(lineViewProjection, 1, GL_FALSE, glm::value_ptr(f.viewProjection));
    glBindVertexArray(lineArray);
    // The lines arrive already widened into triangles, three vertices each, so they need neither
    // instances nor indices.
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(f.lineVertices.size()));
    ++stats.drawCalls;
    stats.lineVertices += int(f.lineVertices.size());
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
}

void GlRenderer::DrawSprites(const RenderFrame& f, RenderStats& stats) {
    if (f.sprites.empty()) return;
    staging.clear();
    for (const SpriteInstance& s : f.sprites) {
        Push(staging, s.model);
        Push(staging, s.color);
        // The stream holds only floats, so the shape's number goes in as one, as the 21st value
        // that attribute 7 reads.
        staging.push_back(float(int(s.shape)));
    }
    glBindBuffer(GL_ARRAY_BUFFER, spriteInstances);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(staging.size() * sizeof(float)), staging.data(), GL_STREAM_DRAW);
    glUseProgram(spriteProgram);
    glUniformMatrix4fv(spriteViewProjection, 1, GL_FALSE, glm::value_ptr(f.viewProjection));
    glBindVertexArray(spriteArray);
    // One call draws all sprites in list order. Since they write no depth, a later sprite in the
    // list is blended over an earlier one where they overlap.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(f.sprites.size()));
    ++stats.drawCalls;
    stats.sprites += int(f.sprites.size());
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
}

void GlRenderer::DrawParticles(const RenderFrame& f, RenderStats& stats) {
    if (f.particles.empty()) return;
    staging.clear();
    for (const ParticleInstance& p : f.particles) {
        // Centre and size fill the first four floats and the colour the next four, matching the
        // offsets set in Init.
        staging.insert(staging.end(), {p.position.x, p.position.y, p.position.z, p.size});
        Push(staging, p.color);
    }
    glBindBuffer(GL_ARRAY_BUFFER, particleInstances);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(staging.size() * sizeof(float)), staging.data(), GL_STREAM_DRAW);
    glUseProgram(particleProgram);
    glUniformMatrix4fv(particleViewProjection, 1, GL_FALSE, glm::value_ptr(f.viewProjection));
    // The camera's sideways and upward axes in world space, sent once for all particles instead of
    // a matrix for each. An unturned camera gives (1, 0, 0) and (0, 1, 0).
    const Vector3 right = f.cameraRotation * Vector3(1, 0, 0);
    const Vector3 up = f.cameraRotation * Vector3(0, 1, 0);
    glUniform3fv(particleRight, 1, glm::value_ptr(right));
    glUniform3fv(particleUp, 1, glm::value_ptr(up));
    glBindVertexArray(particleArray);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(f.particles.size()));
    ++stats.drawCalls;
    stats.particles += int(f.particles.size());
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
}

}  // namespace Platform
