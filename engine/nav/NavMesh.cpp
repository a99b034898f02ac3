/*
 * Keeps a tiled Detour navigation mesh in step with a set of box-shaped floors and obstacles, and
 * answers path and nearest-point queries on it. Adding, deleting or switching an item only marks
 * the tiles under its footprint dirty. RebuildDirtyTiles does the work later, and both queries
 * call it first so that they see earlier changes. A rebuilt tile comes from the tile cache when
 * its key matches, otherwise from the builder. Queries share scratch buffers and may rebuild
 * tiles, so calls on one mesh must not overlap.
 */
#include "engine/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/log/Log.h"
#include "engine/nav/internal/TileBuilder.h"

namespace engine::nav {

namespace {

using internal::Footprint;
using internal::TileCoord;

// Detour objects come from Detour's own allocator, so they go back through its matching free
// functions and not through delete.
struct NavMeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

void Require(bool ok, const char* what) {
    if (!ok) throw std::invalid_argument(std::string("NavMeshSettings.") + what);
}

// Returns its argument so that it can run inside Impl's initialiser list, before the builder sees
// the settings. The float checks are written so that NaN fails them and is refused too.
const NavMeshSettings& Validated(const NavMeshSettings& s) {
    Require(s.cellSize > 0.0f, "cellSize must be > 0");
    Require(s.cellHeight > 0.0f, "cellHeight must be > 0");
    Require(s.agentRadius > 0.0f, "agentRadius must be > 0");
    Require(s.agentHeight >= 3.0f * s.cellHeight, "agentHeight must be at least 3 cell heights");
    Require(s.agentMaxClimb >= 0.0f, "agentMaxClimb must be >= 0");
    Require(s.agentRadius / s.cellSize < 250.0f, "agentRadius must be under 250 cells");
    Require(s.tileSizeCells >= 16 && s.tileSizeCells <= 1024, "tileSizeCells must be 16 to 1024");
    Require(s.maxTiles > 0 && s.maxPolygonsPerTile > 0, "maxTiles and maxPolygonsPerTile must be > 0");
    Require(s.maxTilesPerBox >= 1 && s.maxTilesPerBox <= (1 << 20), "maxTilesPerBox must be 1 to 1048576");
    // Bits needed to index a tile, after rounding up to a power of two: 1000 tiles round to 1024,
    // whose bit width is 11, giving 10 bits. With 4096 polygons (12 bits) the sum is 22 and just
    // passes; 1025 tiles would need 11 bits and fail. Detour packs both indices into a 32-bit
    // polygon reference and needs the remaining 10 bits for its salt.
    const int tileBits = std::bit_width(std::bit_ceil(static_cast<unsigned>(s.maxTiles))) - 1;
    const int polyBits = std::bit_width(std::bit_ceil(static_cast<unsigned>(s.maxPolygonsPerTile))) - 1;
    Require(tileBits + polyBits <= 22, "maxTiles * maxPolygonsPerTile must be at most 2^22");
    Require(s.maxEdgeLength >= 0.0f && s.maxSimplificationError >= 0.0f, "edge settings must be >= 0");
    Require(s.minRegionArea >= 0.0f && s.mergeRegionArea >= 0.0f, "region areas must be >= 0");
    Require(s.queryHalfExtents.x > 0.0f && s.queryHalfExtents.y > 0.0f && s.queryHalfExtents.z > 0.0f,
            "queryHalfExtents must be > 0");
    // Detour stores search node indices in 16 bits.
    Require(s.maxSearchNodes > 0 && s.maxSearchNodes <= 65535, "maxSearchNodes must be 1 to 65535");
    // This limit also sizes the corner buffers, and a path needs room for a start and an end.
    Require(s.maxPathPolygons >= 2, "maxPathPolygons must be >= 2");
    return s;
}

void RequireBox(const NavBox& box, const char* what) {
    // Negated as a whole so that a NaN extent is refused as well.
    if (!(box.halfExtents.x > 0.0f && box.halfExtents.y > 0.0f && box.halfExtents.z > 0.0f))
        throw std::invalid_argument(std::string(what) + " box half extents must be > 0");
}

std::string Metres(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g m", static_cast<double>(v));
    return text;
}

// Raw bytes of plain values, so keys compare exactly and no hash collision can hand out a wrong tile.
class KeyWriter {
public:
    // Points and boxes take the overloads below, which add them number by number. Comparison is by
    // bytes, so 0.0 and -0.0 give different keys; that costs an extra build, not a wrong tile.
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const unsigned char*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
    void Add(const NavPoint& p) {
        Add(p.x);
        Add(p.y);
        Add(p.z);
    }
    void Add(const NavBox& b) {
        Add(b.center);
        Add(b.halfExtents);
    }
    std::vector<unsigned char> bytes;
};

// Has no terminating null, so its size is passed wherever it is used. LoadCache refuses a file
// that starts with other bytes.
constexpr char kCacheMagic[8] = {'N', 'A', 'V', 'T', 'I', 'L', 'E', '1'};
// Nothing is evicted: once the cache is full, further tiles are still built but not remembered.
// LoadCache refuses a file that claims more.
constexpr std::size_t kMaxCachedTiles = 4096;

// An inactive floor keeps its id and box but adds nothing to the tiles.
struct FloorEntry {
    NavFloor floor;
    bool active = true;
};

}  // namespace

struct NavMesh::Impl {
    // Members initialise in declaration order, so settings must stay declared before builder,
    // which is given the validated copy.
    explicit Impl(const NavMeshSettings& s) : settings(Validated(s)), builder(settings) {}

    // Refuses a box touching more tiles than the settings allow, before any tile is listed.
    void RequireBounded(const Footprint& f, const char* what) const {
        const double tiles = builder.TileCountTouching(f);
        // A NaN count fails this comparison and is refused with the oversized ones.
        if (tiles <= settings.maxTilesPerBox) return;
        char count[32];
        std::snprintf(count, sizeof count, "%.0f", tiles);
        throw std::invalid_argument(std::string(what) + " box " + Metres(f.maxX - f.minX) + " x " +
                                    Metres(f.maxZ - f.minZ) + " at (" + Metres(f.minX) + ", " + Metres(f.minZ) +
                                    ") touches " + (std::isinf(tiles) ? std::string("too many") : std::string(count)) +
                                    " navigation tiles; at most " + std::to_string(settings.maxTilesPerBox) +
                                    " are allowed");
    }

    // Only records the tiles; a tile touched by several changes is in the set once and is rebuilt
    // once.
    void MarkDirty(const Footprint& footprint) {
        for (const TileCoord& tile : builder.TilesTouching(footprint)) dirty.insert(tile);
    }

    FloorEntry& GetFloor(NavFloorId id) {
        const auto it = floors.find(id.value);
        if (it == floors.end()) throw std::out_of_range("No navigation floor with id " + std::to_string(id.value));
        return it->second;
    }

    // The key holds settings, tile position, both counts and the boxes, but no ids, so the same
    // layout can match in a later run. The counts fix where floors end and obstacles begin. Items
    // come in id order, so the same boxes added in another order give a new key and a fresh build.
    std::vector<unsigned char> CacheKey(TileCoord tile, const std::vector<const NavFloor*>& tileFloors,
                                        const std::vector<const NavObstacle*>& tileObstacles) const {
        KeyWriter key;
        const NavMeshSettings& s = settings;
        for (float v : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxClimb, s.maxEdgeLength,
                        s.maxSimplificationError, s.minRegionArea, s.mergeRegionArea})
            key.Add(v);
        for (int v : {s.tileSizeCells, s.maxPolygonsPerTile, tile.x, tile.z, static_cast<int>(tileFloors.size()),
                      static_cast<int>(tileObstacles.size())})
            key.Add(v);
        for (const NavFloor* f : tileFloors) key.Add(f->box);
        for (const NavObstacle* o : tileObstacles) {
            key.Add(o->box);
            key.Add(o->yawDegrees);
        }
        return std::move(key.bytes);
    }

    // The tile's data from the cache, or built (and remembered) when the cache has no such tile.
    internal::TileData TileFor(TileCoord tile, const std::vector<const NavFloor*>& tileFloors,
                               const std::vector<const NavObstacle*>& tileObstacles) {
        if (!caching) return builder.Build(tile, tileFloors, tileObstacles);
        std::vector<unsigned char> key = CacheKey(tile, tileFloors, tileObstacles);
        if (const auto it = tileCache.find(key); it != tileCache.end()) {
            // An empty entry means the builder produced no data for this key; remembering that
            // avoids building it again.
            if (it->second.empty()) return {};
            internal::TileData copy;
            copy.size = static_cast<int>(it->second.size());
            // Must come from dtAlloc, because the mesh later frees tile data with dtFree.
            copy.bytes = static_cast<unsigned char*>(dtAlloc(it->second.size(), DT_ALLOC_PERM));
            if (!copy.bytes) throw std::bad_alloc();
            std::memcpy(copy.bytes, it->second.data(), it->second.size());
            return copy;
        }
        internal::TileData data = builder.Build(tile, tileFloors, tileObstacles);
        // Detour writes links into the data it is given, so the cache keeps a copy taken before.
        if (tileCache.size() < kMaxCachedTiles) {
            tileCache.emplace(std::move(key), data.bytes ? std::vector<unsigned char>(data.bytes, data.bytes + data.size)
                                                         : std::vector<unsigned char>());
            cacheChanged = true;
        }
        return data;
    }

    // Reads into a local map and takes it over only when the whole file checks out, so a damaged
    // file leaves the current cache as it was. A file that cannot be opened is skipped without a
    // warning, as on a first run.
    void LoadCache() {
        std::ifstream in(cacheFile, std::ios::binary);
        if (!in) return;
        const std::vector<char> text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t at = 0;
        auto take = [&](void* out, std::size_t n) {
            // The position never passes the end, so this subtraction cannot wrap, whereas at + n
            // could overflow for a large n.
            if (text.size() - at < n) return false;
            if (n > 0) std::memcpy(out, text.data() + at, n);  // an empty tile has no buffer
            at += n;
            return true;
        };
        char magic[sizeof kCacheMagic];
        std::uint32_t count = 0;
        std::map<std::vector<unsigned char>, std::vector<unsigned char>> loaded;
        bool ok = take(magic, sizeof magic) && std::memcmp(magic, kCacheMagic, sizeof magic) == 0 &&
                  take(&count, sizeof count) && count <= kMaxCachedTiles;
        for (std::uint32_t i = 0; ok && i < count; ++i) {
            std::uint32_t keySize = 0, dataSize = 0;
            // The size is checked against the bytes left before the vector is made, so a damaged
            // length cannot ask for gigabytes.
            ok = take(&keySize, sizeof keySize) && keySize <= text.size() - at;
            std::vector<unsigned char> key(ok ? keySize : 0);
            ok = ok && take(key.data(), keySize) && take(&dataSize, sizeof dataSize) && dataSize <= text.size() - at;
            std::vector<unsigned char> data(ok ? dataSize : 0);
            ok = ok && take(data.data(), dataSize);
            if (ok) loaded.emplace(std::move(key), std::move(data));
        }
        // Leftover bytes after the last tile also count as damage.
        if (!ok || at != text.size()) {
            Log::Warning("Navigation tile cache " + cacheFile.string() + " is unreadable; its tiles are built again");
            return;
        }
        tileCache = std::move(loaded);
    }

    void SaveCache() {
        if (!caching || !cacheChanged || cacheFile.empty()) return;
        // Cleared before writing, so a file that cannot be written gives one warning and not one
        // per frame; the next newly cached tile brings another attempt.
        cacheChanged = false;
        std::string out(kCacheMagic, sizeof kCacheMagic);
        auto put = [&](const void* p, std::size_t n) {
            if (n > 0) out.append(static_cast<const char*>(p), n);
        };
        // The layout LoadCache expects is the magic, a tile count, then for each tile the key
        // size, key, data size and data. Numbers are in the machine's own byte order.
        const auto count = static_cast<std::uint32_t>(tileCache.size());
        put(&count, sizeof count);
        for (const auto& [key, data] : tileCache) {
            const auto keySize = static_cast<std::uint32_t>(key.size()), dataSize = static_cast<std::uint32_t>(data.size());
            put(&keySize, sizeof keySize);
            put(key.data(), key.size());
            put(&dataSize, sizeof dataSize);
            put(data.data(), data.size());
        }
        // Written beside and renamed over, so a reader never sees half a file.
        std::error_code error;
        std::filesystem::path temp = cacheFile;
        // The object's address keeps two meshes in one process that share a cache file from
        // writing the same temporary file.
        temp += ".tmp" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
        {
            // The enclosing scope closes the stream before the rename, which on Windows can fail
            // while the file is open.
            std::ofstream file(temp, std::ios::binary | std::ios::trunc);
            file.write(out.data(), static_cast<std::streamsize>(out.size()));
            if (!file) {
                Log::Warning("Navigation tile cache " + cacheFile.string() + " could not be written");
                std::filesystem::remove(temp, error);
                return;
            }
        }
        std::filesystem::rename(temp, cacheFile, error);
        if (error) std::filesystem::remove(temp, error);
    }

    // Replaces one tile completely from the current floors and obstacles.
    void RebuildTile(TileCoord tile) {
        // The old tile has to go first, as Detour refuses a second tile at the same position and
        // layer.
        if (const dtTileRef old = mesh->getTileRefAt(tile.x, tile.z, 0)) mesh->removeTile(old, nullptr, nullptr);

        const Footprint area = builder.BuildArea(tile);
        std::vector<const NavFloor*> tileFloors;
        for (const auto& [id, entry] : floors)
            if (entry.active && internal::FootprintOf(entry.floor).Overlaps(area)) tileFloors.push_back(&entry.floor);
        // Obstacles alone give nothing to walk on, so a tile without an active floor stays empty.
        if (tileFloors.empty()) return;
        std::vector<const NavObstacle*> tileObstacles;
        for (const auto& [id, obstacle] : obstacles)
            if (internal::FootprintOf(obstacle).Overlaps(area)) tileObstacles.push_back(&obstacle);

        const internal::TileData data = TileFor(tile, tileFloors, tileObstacles);
        if (!data.bytes) return;
        // With DT_TILE_FREE_DATA the mesh owns the bytes once the add succeeds and frees them with
        // the tile. After a failure they still belong to this function, hence the dtFree.
        if (dtStatusFailed(mesh->addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data.bytes);
            Log::Error("Navigation tile (" + std::to_string(tile.x) + ", " + std::to_string(tile.z) +
                       ") could not be added: the mesh holds too many tiles");
        }
    }

    // Returns 0 when no polygon lies within the query extents, and callers must check that before
    // using nearest. With a vertical extent of 2, a point 10 above a floor is refused even if
    // Detour returns that floor.
    dtPolyRef NearestPoly(const NavPoint& point, float* nearest) const {
        const float center[3] = {point.x, point.y, point.z};
        const float extents[3] = {settings.queryHalfExtents.x, settings.queryHalfExtents.y, settings.queryHalfExtents.z};
        dtPolyRef ref = 0;
        if (dtStatusFailed(query->findNearestPoly(center, extents, &filter, &ref, nearest))) return 0;
        // Detour clamps the search box into each tile's height range, so a point far above or below a
        // floor still finds it; such a point is not near the mesh.
        for (int i = 0; i < 3; ++i)
            if (std::abs(nearest[i] - center[i]) > extents[i]) return 0;
        return ref;
    }

    NavMeshSettings settings;
    internal::TileBuilder builder;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh{dtAllocNavMesh()};
    // Declared after mesh so that it is destroyed first, since the query keeps a pointer to the
    // mesh.
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query{dtAllocNavMeshQuery()};
    dtQueryFilter filter;
    // Ordered by id, which gives CacheKey a stable order of boxes.
    std::map<std::uint32_t, FloorEntry> floors;
    std::map<std::uint32_t, NavObstacle> obstacles;
    std::set<TileCoord> dirty;
    // Shared by floors and obstacles, so the two kinds do not get the same number.
    std::uint32_t nextId = 1;
    bool caching = false;
    // Set when a built tile enters the cache, so that SaveCache writes only when there is
    // something new.
    bool cacheChanged = false;
    std::filesystem::path cacheFile;
    std::map<std::vector<unsigned char>, std::vector<unsigned char>> tileCache;  // key bytes -> tile data
    // Reused by every query so a search allocates only its result.
    std::vector<dtPolyRef> pathPolys;
    // Three floats per corner.
    std::vector<float> straight;
    std::vector<unsigned char> straightFlags;
    std::vector<dtPolyRef> straightRefs;
};

NavMesh::NavMesh(const NavMeshSettings& settings) : impl_(std::make_unique<Impl>(settings)) {
    Impl& m = *impl_;
    // Detour's allocation functions report failure with null instead of throwing.
    if (!m.mesh || !m.query) throw std::bad_alloc();
    dtNavMeshParams params{};
    params.orig[0] = params.orig[1] = params.orig[2] = 0.0f;
    // The tile width must be the builder's, because the builder's tile coordinates are used to
    // look up tiles in this mesh.
    params.tileWidth = params.tileHeight = m.builder.TileWidth();
    params.maxTiles = m.settings.maxTiles;
    params.maxPolys = m.settings.maxPolygonsPerTile;
    if (dtStatusFailed(m.mesh->init(&params)))
        throw std::invalid_argument("NavMeshSettings: the tile grid could not be set up");
    if (dtStatusFailed(m.query->init(m.mesh.get(), m.settings.maxSearchNodes)))
        throw std::invalid_argument("NavMeshSettings.maxSearchNodes: the search could not be set up");
    // The buffers are sized once here, and the same limit is passed to Detour as their capacity,
    // so the two must change together.
    const auto n = static_cast<std::size_t>(m.settings.maxPathPolygons);
    m.pathPolys.resize(n);
    m.straight.resize(n * 3);
    m.straightFlags.resize(n);
    m.straightRefs.resize(n);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
NavMesh::~NavMesh() = default;

const NavMeshSettings& NavMesh::Settings() const { return impl_->settings; }

// Both checks come before an id is taken, so a refused box changes nothing. An inactive floor is
// stored without dirtying tiles.
NavFloorId NavMesh::AddFloor(const NavFloor& floor, bool active) {
    RequireBox(floor.box, "Floor");
    impl_->RequireBounded(internal::FootprintOf(floor), "Floor");
    const NavFloorId id{impl_->nextId++};
    impl_->floors.emplace(id.value, FloorEntry{floor, active});
    if (active) impl_->MarkDirty(internal::FootprintOf(floor));
    return id;
}

void NavMesh::SetFloorActive(NavFloorId id, bool active) {
    FloorEntry& entry = impl_->GetFloor(id);
    // Setting the same state again must not cause a rebuild.
    if (entry.active == active) return;
    entry.active = active;
    impl_->MarkDirty(internal::FootprintOf(entry.floor));
}

// Gives false for an unknown id, where SetFloorActive throws.
bool NavMesh::IsFloorActive(NavFloorId id) const {
    const auto it = impl_->floors.find(id.value);
    return it != impl_->floors.end() && it->second.active;
}

void NavMesh::DeleteFloor(NavFloorId id) {
    if (!DeleteFloorIfPresent(id))
        throw std::out_of_range("No navigation floor with id " + std::to_string(id.value));
}

bool NavMesh::DeleteFloorIfPresent(NavFloorId id) {
    const auto it = impl_->floors.find(id.value);
    if (it == impl_->floors.end()) return false;
    // Must come before the erase, which destroys the footprint's source. An inactive floor is not
    // in the mesh, so its tiles need no rebuild.
    if (it->second.active) impl_->MarkDirty(internal::FootprintOf(it->second.floor));
    impl_->floors.erase(it);
    return true;
}

NavObstacleId NavMesh::AddObstacle(const NavObstacle& obstacle) {
    RequireBox(obstacle.box, "Obstacle");
    impl_->RequireBounded(internal::FootprintOf(obstacle), "Obstacle");
    const NavObstacleId id{impl_->nextId++};
    impl_->obstacles.emplace(id.value, obstacle);
    impl_->MarkDirty(internal::FootprintOf(obstacle));
    return id;
}

void NavMesh::DeleteObstacle(NavObstacleId id) {
    if (!DeleteObstacleIfPresent(id))
        throw std::out_of_range("No navigation obstacle with id " + std::to_string(id.value));
}

bool NavMesh::DeleteObstacleIfPresent(NavObstacleId id) {
    const auto it = impl_->obstacles.find(id.value);
    if (it == impl_->obstacles.end()) return false;
    // Obstacles have no inactive state, so deleting one dirties its tiles in every case.
    impl_->MarkDirty(internal::FootprintOf(it->second));
    impl_->obstacles.erase(it);
    return true;
}

// Tiles already in the mesh are left alone; the cache serves rebuilds from here on, so it helps
// most when set before the first one.
void NavMesh::UseTileCache(const std::filesystem::path& file) {
    impl_->caching = true;
    impl_->cacheFile = file;
    impl_->LoadCache();
}

bool NavMesh::HasDirtyTiles() const { return !impl_->dirty.empty(); }

int NavMesh::RebuildDirtyTiles() {
    // The frame loop asks every frame; nearly always nothing changed.
    if (impl_->dirty.empty()) {
        // Returns at once unless a newly built tile is still unsaved.
        impl_->SaveCache();
        return 0;
    }
    std::set<TileCoord> tiles;
    tiles.swap(impl_->dirty);
    for (const TileCoord& tile : tiles) impl_->RebuildTile(tile);
    impl_->SaveCache();
    // Counts the tiles processed, including those that ended up empty.
    return static_cast<int>(tiles.size());
}

int NavMesh::TileCount() const {
    const dtNavMesh& mesh = *impl_->mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Detour keeps a fixed array of tile slots, and an unused slot has a null header.
        if (tile && tile->header) ++count;
    }
    return count;
}

// Without a usable start the corners stay empty; when the end is off the mesh or the search fails,
// only the start is returned. In these early returns the status keeps its default.
NavPath NavMesh::FindPath(const NavPoint& start, const NavPoint& end) {
    RebuildDirtyTiles();
    Impl& m = *impl_;
    NavPath result;
    float startOnMesh[3];
    const dtPolyRef startRef = m.NearestPoly(start, startOnMesh);
    if (!startRef) return result;
    result.corners.push_back(start);

    float endOnMesh[3];
    const dtPolyRef endRef = m.NearestPoly(end, endOnMesh);
    if (!endRef) return result;

    int polyCount = 0;
    // Detour also succeeds when the end cannot be reached or the buffer fills up, and then returns
    // the polygons leading closest to it. The last polygon therefore has to be compared with the
    // wanted one.
    const dtStatus status = m.query->findPath(startRef, endRef, startOnMesh, endOnMesh, &m.filter, m.pathPolys.data(),
                                              &polyCount, m.settings.maxPathPolygons);
    if (dtStatusFailed(status) || polyCount == 0) return result;

    const bool partial = m.pathPolys[static_cast<std::size_t>(polyCount - 1)] != endRef;
    // Moves the goal onto the last polygon reached, so that the corners end there and not at a
    // point the corridor does not contain.
    if (partial)
        m.query->closestPointOnPoly(m.pathPolys[static_cast<std::size_t>(polyCount - 1)], endOnMesh, endOnMesh, nullptr);

    int cornerCount = 0;
    const dtStatus straightStatus =
        m.query->findStraightPath(startOnMesh, endOnMesh, m.pathPolys.data(), polyCount, m.straight.data(),
                                  m.straightFlags.data(), m.straightRefs.data(), &cornerCount, m.settings.maxPathPolygons);
    if (dtStatusFailed(straightStatus) || cornerCount == 0) return result;

    // Corner 0 is the start projected onto the mesh; the caller gets its own start point instead.
    for (int i = 1; i < cornerCount; ++i) {
        // Corner 2, for example, starts at float 6.
        const float* p = &m.straight[static_cast<std::size_t>(i) * 3];
        result.corners.push_back({p[0], p[1], p[2]});
    }
    // When start and end project to the same point, Detour may return a single corner, which the
    // loop skips; adding the end keeps at least two points in a found path.
    if (result.corners.size() < 2) result.corners.push_back({endOnMesh[0], endOnMesh[1], endOnMesh[2]});
    // A full corner buffer is a detail flag on a successful status, so the failure check above
    // does not catch it. Such a path stops short and counts as partial.
    const bool truncated = dtStatusDetail(straightStatus, DT_BUFFER_TOO_SMALL);
    result.status = partial || truncated ? NavPathStatus::Partial : NavPathStatus::Complete;
    return result;
}

// Empty when the mesh has nothing within the query extents of the point.
std::optional<NavPoint> NavMesh::FindNearestPoint(const NavPoint& point) {
    RebuildDirtyTiles();
    float nearest[3];
    if (!impl_->NearestPoly(point, nearest)) return std::nullopt;
    return NavPoint{nearest[0], nearest[1], nearest[2]};
}

}  // namespace engine::nav
