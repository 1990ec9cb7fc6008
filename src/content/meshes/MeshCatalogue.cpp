/*
 * Gathers the mesh keys into one ordered list, builds a mesh for each through the recipe
 * functions, and hands the results to a resource store. The key list, the built entries and the
 * placeholder are function-local statics, made on first use and kept until exit. RegisterMeshes
 * only passes FillMeshes on as a filler, so no mesh is built until a filler call or a direct
 * BuildMesh.
 */
#include "content/meshes/MeshCatalogue.h"

#include "content/meshes/CarMeshRecipes.h"
#include "content/meshes/DecorMeshRecipes.h"
#include "content/meshes/StreetMeshRecipes.h"
#include "game/street/GameResources.h"

namespace content {

namespace mesh_catalogue_detail {

struct Entry {
    std::string key;
    std::shared_ptr<const engine::Mesh> mesh;
};

// Steps count from 1 and include maxStep: prefix "BuggyGun" with maxStep 3 yields BuggyGun1,
// BuggyGun2 and BuggyGun3.
std::vector<std::string> MakeKeys() {
    std::vector<std::string> keys;
    for (const CarPartFamily& family : CarPartFamilies()) {
        for (int step = 1; step <= family.maxStep; ++step)
            keys.push_back(std::string(family.prefix) + std::to_string(step));
    }
    for (const char* key : CAR_BODY_KEYS)
        keys.emplace_back(key);
    for (const char* key : STREET_MESH_KEYS)
        keys.emplace_back(key);
    for (const char* key : DECOR_MESH_KEYS)
        keys.emplace_back(key);
    return keys;
}

// Built once per process: catalogue meshes are immutable, so every session shares them.
const std::vector<Entry>& Built() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> out;
        // A key that no recipe recognises still gets an entry, holding a null mesh.
        for (const std::string& key : MeshKeys())
            out.push_back(Entry{key, BuildMesh(key)});
        return out;
    }();
    return entries;
}

const std::shared_ptr<const engine::Mesh>& Placeholder() {
    static const std::shared_ptr<const engine::Mesh> placeholder = BuildPlaceholderMesh();
    return placeholder;
}

}  // namespace mesh_catalogue_detail

const std::vector<std::string>& MeshKeys() {
    static const std::vector<std::string> keys = mesh_catalogue_detail::MakeKeys();
    return keys;
}

// The first non-null result wins, so a key known to two recipe sets resolves to the earlier one.
// Calls are not cached here; Built() does that.
std::shared_ptr<const engine::Mesh> BuildMesh(std::string_view key) {
    if (std::shared_ptr<const engine::Mesh> part = BuildCarPartMesh(key)) return part;
    if (std::shared_ptr<const engine::Mesh> body = BuildCarBodyMesh(key)) return body;
    if (std::shared_ptr<const engine::Mesh> decor = BuildDecorMesh(key)) return decor;
    return BuildStreetMesh(key);
}

std::shared_ptr<const engine::Mesh> BuildPlaceholderMesh() {
    return BuildStreetMesh(PLACEHOLDER_MESH_KEY);
}

void FillMeshes(game::GameResources& resources) {
    for (const mesh_catalogue_detail::Entry& entry : mesh_catalogue_detail::Built()) {
        // Null entries are skipped, so their keys are never added.
        if (entry.mesh) resources.AddMesh(entry.key, entry.mesh);
    }
    resources.SetMeshPlaceholder(mesh_catalogue_detail::Placeholder());
}

void RegisterMeshes() {
    game::GameResources::AddFiller(FillMeshes);
}

}  // namespace content
