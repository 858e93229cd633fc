#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/model/Records.h"
#include "engine/model/RunList.h"

namespace engine {

// The rooms of the per-room walk-grid table, in table order. The tables and their export follow
// this order; rooms that have no clip yet are left out.
const std::vector<std::string>& WalkTableRoomOrder();

// Why a run list cannot be decoded as written (values must be whole numbers of 1 or more, strictly
// increasing, closed by a single -1), or nothing when it is sound.
std::optional<std::string> CheckRunList(const RunList& runs);

// One entry of the per-room walk-grid table: stores the scene's two run lists, replacing what was
// there. Nothing is decoded here. A scene id no room declares is ignored (traced); a list that is
// not strictly increasing is a declaration error naming the scene, and nothing is stored. Returns
// whether the lists were stored.
bool AddTerrainMap(Engine& engine, const std::string& sceneId, const RunList& walkRuns, const RunList& terrainRuns);

// One entry of the per-item footprint table: decodes the span text into the item's cache
// (BaseCached is left alone). An unknown item is ignored (traced); an empty text leaves the cache as
// it was; a span text the item refuses is a declaration error naming the item.
bool AddItemBaseCache(Engine& engine, const std::string& itemId, const std::string& spans);

// Prepares a scene's grids from its stored run lists: allocates them when not yet mapped, decodes
// the walk list into WalkGrid and the terrain list into TerrainGrid. A scene without a walk range
// is left alone.
void DecodeSceneGrids(Scene& scene);

// The load-stamp rule: the item stands on the floor at the start of a new game.
bool StandsAtStart(const Scene& scene, const Item& item);

// The start-up pass for one scene in table mode: decodes both grids, then marks the items that
// stand at start as stamped (BaseBlocked) and, with a cache of at least one cell, as cached.
void PrepareSceneFromTables(Scene& scene);

// The start-up pass for one scene in rasterising mode, in one go: both grids start empty, then
// every item that stands at start is searched by hit tests (the terrain opens its floor, the
// others block their footprint and fill their cache) and marked stamped and cached.
void RasterizeSceneGrids(Engine& engine, Scene& scene);

// ---- The tables as statements: the developer export and the shipped resource file

struct TerrainMapEntry {
    std::string SceneId;
    RunList Walk;
    RunList Terrain;
};

struct ItemBaseCacheEntry {
    std::string ItemId;
    std::string Spans;
};

struct WalkTableSet {
    std::vector<TerrainMapEntry> TerrainMaps;
    std::vector<ItemBaseCacheEntry> ItemBaseCaches;
};

// A statement that cannot be read: the source and line in the message.
class WalkTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "AddTerrainMap('<id>',[<walk runs>],[<terrain runs>]);" from the scene's current grids.
std::string TerrainMapStatement(const Scene& scene);
// One "AddItemBaseCache('<id>','<spans>');" line (CR LF ended) per item of the scene that keeps a
// valid cache and is no terrain item; ";" and a line end when there is none.
std::string ItemBaseCacheStatements(const Scene& scene);
// The whole resource file: every scene's terrain statement in scene order, then every scene's
// footprint statements, each scene's block under a comment naming it.
std::string ExportWalkTables(const Engine& engine);

// Reads statements as written by ExportWalkTables. Blank lines, "//" comments and lone ";" are
// skipped. Throws WalkTableError naming the source and line of a statement it cannot read.
WalkTableSet ParseWalkTables(const std::string& text, const std::string& source);
// Reads a file of statements; a missing file throws WalkTableError naming it.
WalkTableSet LoadWalkTables(const std::filesystem::path& file);
// The shipped tables: walk_tables.txt in the data folder.
std::filesystem::path ShippedWalkTablesPath();

}  // namespace engine
