/*
 * Flattens the listed renderers into plain arrays of matrices, colours and vertices, resolving
 * material and sprite names on the way. Build stores the camera's pose first, because billboards,
 * line geometry and the ground's depth sort read it from the members. It then refills the arrays
 * group by group, clearing them so their capacity carries over. Meshes take the longest path:
 * grouped through a hash table, split into opaque and blended, with the opaque ground batches
 * sorted by depth.
 */
#include "Platform/Rendering/RenderFrame.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Camera.h"
#include "Platform/Rendering/BlobShadowRenderer.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Rendering/RenderList.h"
#include "Platform/Rendering/ScreenBackground.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Rendering/TrailRenderer.h"
#include "Platform/Transform.h"

namespace Platform {

namespace {
Color Tinted(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void RenderFrame::Build(const RenderList& list, const Camera& camera, double time) {
    viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    cameraPosition = camera.transform()->position();
    cameraRotation = camera.transform()->rotation();

    BuildMeshes(list);
    BuildLines(list, time);

    shadows.clear();
    list.ForEach<BlobShadowRenderer>([&](const BlobShadowRenderer& r) {
        shadows.push_back({r.ModelMatrix(), r.color});
    });

    sprites.clear();
    list.ForEach<SpriteRenderer>([&](const SpriteRenderer& r) {
        const Sprite& sprite = list.sprites.Resolve(r.sprite);
        const Transform* t = r.transform();
        const Vector3 scale(r.size.x, r.size.y, 1.0f);
        // A billboard takes only position and scale from its transform; its own rotation is
        // ignored. Otherwise the size is applied in local space, before the transform's rotation
        // and parents.
        const Matrix4 model = r.billboard ? BillboardMatrix(t->position(), t->lossyScale() * scale)
                                          : glm::scale(t->localToWorldMatrix(), scale);
        sprites.push_back({model, Tinted(sprite.color, r.color), sprite.shape});
    });

    particles.clear();
    list.ForEach<ParticleEffect>([&](const ParticleEffect& effect) {
        for (const Particle& p : effect.Particles()) particles.push_back({p.position, p.size, p.color});
    });

    // Only the first listed background counts. The pointer is borrowed from the list, so it is
    // good only while that component lives.
    background = list.Count(RenderKind::Background) > 0
                     ? static_cast<const ScreenBackground*>(list.Of(RenderKind::Background).front())
                     : nullptr;
}

Matrix4 RenderFrame::BillboardMatrix(const Vector3& position, const Vector3& scale) const {
    return glm::scale(glm::translate(Matrix4(1.0f), position) * glm::toMat4(cameraRotation), scale);
}

void RenderFrame::BuildMeshes(const RenderList& list) {
    // Last frame's batches keep their instance storage for this one.
    for (MeshBatch& batch : meshBatches) {
        batch.instances.clear();
        spareBatches.push_back(std::move(batch));
    }
    meshBatches.clear();
    // The indices in the table were already out of date: the partitions at the end of the last
    // build may have moved the batches they pointed to.
    batchIndex.clear();
    meshInstanceCount = 0;
    // Renderers of one kind tend to be listed together: the last one's batch is tried before the
    // table, which spares most of them hashing and copying their material's name.
    const MeshRenderer* last = nullptr;
    // An index rather than a pointer, since adding a batch can reallocate the vector.
    size_t lastBatch = 0;
    list.ForEach<MeshRenderer>([&](const MeshRenderer& r) {
        const bool faded = r.color.a < 1.0f;
        if (last != nullptr && r.mesh == last->mesh && faded == (last->color.a < 1.0f) && r.ground == last->ground &&
            r.material == last->material) {
            MeshBatch& batch = meshBatches[lastBatch];
            batch.instances.push_back({r.ModelMatrix(), Tinted(batch.material.color, r.color)});
            ++meshInstanceCount;
            last = &r;
            return;
        }
        BatchKey key{r.mesh, r.material, faded, r.ground};
        auto found = batchIndex.find(key);
        if (found == batchIndex.end()) {
            MeshBatch batch;
            if (!spareBatches.empty()) {
                batch = std::move(spareBatches.back());
                spareBatches.pop_back();
            }
            batch.mesh = r.mesh;
            batch.materialName = r.material;
            batch.material = list.materials.Resolve(r.material);
            // Transparency that comes from the material needs no place in the key, because the
            // material's name is there already. A tint's fade can differ between renderers of one
            // material, so it does.
            batch.blended = batch.material.transparent || key.faded;
            batch.ground = key.ground;
            meshBatches.push_back(std::move(batch));
            found = batchIndex.emplace(std::move(key), meshBatches.size() - 1).first;
        }
        MeshBatch& batch = meshBatches[found->second];
        batch.instances.push_back({r.ModelMatrix(), Tinted(batch.material.color, r.color)});
        ++meshInstanceCount;
        last = &r;
        lastBatch = found->second;
    });
    // Stable, so batches keep their listing order within a group. Opaque A, blended B, ground G,
    // opaque C become A, G, C, B here and A, C, G, B after the second pass, with an opaque count
    // of 3. A blended ground batch stays among the blended ones, unsorted.
    const auto firstBlended =
        std::stable_partition(meshBatches.begin(), meshBatches.end(), [](const MeshBatch& b) { return !b.blended; });
    const auto firstGround =
        std::stable_partition(meshBatches.begin(), firstBlended, [](const MeshBatch& b) { return !b.ground; });
    opaqueBatchCount = int(firstBlended - meshBatches.begin());
    for (auto batch = firstGround; batch != firstBlended; ++batch) SortFrontToBack(*batch);
}

void RenderFrame::SortFrontToBack(MeshBatch& batch) {
    // Depth is measured to the instance's origin (the matrix's fourth column) along the view
    // direction, so it is the distance from the camera's plane, not from its position.
    const Vector3 forward = cameraRotation * Vector3(0.0f, 0.0f, 1.0f);
    depthOrder.clear();
    for (size_t i = 0; i < batch.instances.size(); ++i)
        depthOrder.emplace_back(glm::dot(Vector3(batch.instances[i].model[3]) - cameraPosition, forward), uint32_t(i));
    std::sort(depthOrder.begin(), depthOrder.end());  // the index breaks ties: the listing order
    sorted.clear();
    for (const auto& [depth, i] : depthOrder) sorted.push_back(batch.instances[i]);
    // The batch's old buffer becomes the scratch space for the next sort, so neither is freed.
    batch.instances.swap(sorted);
}

void RenderFrame::BuildLines(const RenderList& list, double time) {
    lineVertices.clear();
    // Tints the shared points in place, so it must run once per filling of linePoints: a second
    // call would multiply the tint in again. With no material name the points keep their own
    // colours.
    const auto append = [&](const std::string& material, bool loop, const DashPattern* dashes) {
        if (!material.empty()) {
            const Color tint = list.materials.Resolve(material).color;
            for (LinePoint& p : linePoints) p.color = Tinted(p.color, tint);
        }
        LineMesh::Append(linePoints, loop, dashes, cameraPosition, lineVertices);
    };
    list.ForEach<LineRenderer>([&](const LineRenderer& line) {
        line.WorldPoints(linePoints);
        append(line.material, line.loop, line.dashed ? &line.dashes : nullptr);
    });
    list.ForEach<TrailRenderer>([&](const TrailRenderer& trail) {
        trail.WorldPoints(time, linePoints);
        append(trail.material, false, nullptr);
    });
}

}  // namespace Platform
