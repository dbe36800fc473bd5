// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Picking.h"

#include "geometry/Segments.h"
#include "geometry/SliderConstruct.h"
#include "render/MatrixBuilders.h"
#include "render/Placement.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <map>
#include <optional>

namespace kelmory {

namespace {

using glm::dmat4;
using glm::dvec3;
using glm::dvec4;

constexpr double Infinity = std::numeric_limits<double>::infinity();

// A matrix of Direct3D's, for row vectors, as GLM's for column vectors: the same sixteen
// numbers in the same order.
dmat4 ToGlm(const D3DMatrix& matrix) {
    return dmat4(glm::make_mat4(&matrix.m[0][0]));
}

dvec3 ToGlm(const Vector3& point) {
    return {point.x, point.y, point.z};
}

// Applies a projective matrix to a point; none where the point lies behind the eye.
std::optional<dvec3> Transform(const dmat4& matrix, const dvec3& point) {
    const dvec4 out = matrix * dvec4(point, 1);
    if (!(out.w > 1e-9)) {
        return std::nullopt;
    }
    return dvec3(out) / out.w;
}

// An axis-aligned box, for rays to miss cheaply.
struct Box {
    dvec3 low{Infinity};
    dvec3 high{-Infinity};

    void Add(const dvec3& point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Whether the ray from `origin` along `direction` passes through the box between 0 and
    // `until` (in units of `direction`).
    bool Crossed(const dvec3& origin, const dvec3& direction, double until) const {
        double from = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (direction[axis] == 0) {
                if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
                    return false;
                }
                continue;
            }
            double near = (low[axis] - origin[axis]) / direction[axis];
            double far = (high[axis] - origin[axis]) / direction[axis];
            if (near > far) {
                std::swap(near, far);
            }
            from = std::max(from, near);
            until = std::min(until, far);
            if (from > until) {
                return false;
            }
        }
        return true;
    }
};

// A triangle as the device draws it: the corners in the order that makes its front
// clockwise on screen.
struct Triangle {
    dvec3 a, b, c;

    // Where along the ray the triangle's front meets it. A triangle seen from behind is not
    // drawn (counter-clockwise triangles are culled), so the ray passes through it.
    std::optional<double> Meets(const dvec3& origin, const dvec3& direction) const {
        const dvec3 ab = b - a;
        const dvec3 ac = c - a;
        if (glm::dot(glm::cross(ab, ac), direction) >= 0) {
            return std::nullopt;
        }
        const dvec3 p = glm::cross(direction, ac);
        const double determinant = glm::dot(ab, p);
        if (std::abs(determinant) < 1e-12) {
            return std::nullopt;
        }
        const dvec3 s = origin - a;
        const double u = glm::dot(s, p) / determinant;
        if (u < 0 || u > 1) {
            return std::nullopt;
        }
        const dvec3 q = glm::cross(s, ab);
        const double v = glm::dot(direction, q) / determinant;
        if (v < 0 || u + v > 1) {
            return std::nullopt;
        }
        return glm::dot(ac, q) / determinant;
    }
};

// The triangles of a part of the scene in its own coordinates, in runs of neighbours (a
// strip's triangles follow each other across the part), each run in a box of its own.
class Mesh {
public:
    // The strip of `triangles` triangles from `first`: every other one is turned round, as
    // the device turns it, so that all keep their front on the same side.
    void AddStrip(const std::vector<PuzzleVertex>& vertices, int first, int triangles) {
        for (int i = 0; i < triangles; ++i) {
            const auto corner = [&](int k) {
                const PuzzleVertex& v = vertices[static_cast<std::size_t>(first + i + k)];
                return dvec3(v.x, v.y, v.z);
            };
            Triangle triangle{corner(0), corner(1), corner(2)};
            if (i % 2 == 1) {
                std::swap(triangle.a, triangle.b);
            }
            Add(triangle);
        }
    }
    void AddStrip(const std::vector<PuzzleVertex>& vertices, Strip strip) {
        AddStrip(vertices, strip.first, strip.triangles);
    }
    // `count` separate quads, a strip of two triangles every four vertices.
    void AddQuads(const std::vector<PuzzleVertex>& vertices, int first, int count) {
        for (int i = 0; i < count; ++i) {
            AddStrip(vertices, first + QuadVertices * i, 2);
        }
    }

    const Box& Bounds() const { return bounds_; }

    // The nearest front the ray meets before `until`.
    std::optional<double> Nearest(const dvec3& origin, const dvec3& direction, double until) const {
        if (!bounds_.Crossed(origin, direction, until)) {
            return std::nullopt;
        }
        std::optional<double> nearest;
        for (const Run& run : runs_) {
            if (!run.bounds.Crossed(origin, direction, until)) {
                continue;
            }
            for (const Triangle& triangle : run.triangles) {
                const std::optional<double> t = triangle.Meets(origin, direction);
                if (t && *t >= 0 && *t < until) {
                    until = *t;
                    nearest = t;
                }
            }
        }
        return nearest;
    }

private:
    static constexpr std::size_t RunLength = 16;
    struct Run {
        Box bounds;
        std::vector<Triangle> triangles;
    };

    void Add(const Triangle& triangle) {
        if (runs_.empty() || runs_.back().triangles.size() == RunLength) {
            runs_.emplace_back();
        }
        Run& run = runs_.back();
        run.triangles.push_back(triangle);
        for (const dvec3& corner : {triangle.a, triangle.b, triangle.c}) {
            run.bounds.Add(corner);
            bounds_.Add(corner);
        }
    }

    Box bounds_;
    std::vector<Run> runs_;
};

// Every shape the scene is made of, from the same vertices the device draws: made once.
struct Meshes {
    Mesh core;
    Mesh cap;
    Mesh plate;                 // every plate has the same shape; only their colours differ
    std::map<int, Mesh> pieces; // by the first vertex of the piece's wall

    Meshes() {
        const std::vector<PuzzleVertex> vertices = SliderConstruct{}.AssembleVertices();
        core.AddQuads(vertices, CoreSegment.first, CoreSegment.count / QuadVertices);
        cap.AddQuads(vertices, CapEndsSegment.first, CapEndsSegment.count / QuadVertices);
        for (int side = 0; side < CapSidesSegment.count / CapSideVertices; ++side) {
            cap.AddStrip(vertices, CapSidesSegment.first + side * CapSideVertices, 6);
        }
        plate.AddQuads(vertices, PlateSegment(0).first, PlateSegment(0).count / QuadVertices);
        const auto addPiece = [&](const TileLook& look) {
            Mesh& piece = pieces[look.wall.first];
            piece.AddStrip(vertices, look.wall);
            piece.AddStrip(vertices, look.face);
        };
        for (int tile : {1, 2, 3}) { // a head, a body and a tail
            addPiece(LookOfTile(PuzzleMode::Asps, tile));
        }
        for (int piece = 1; piece <= BoaPieceCount; ++piece) {
            addPiece(LookOfTile(PuzzleMode::Boa, piece));
        }
    }

    const Mesh& PieceOf(const TileLook& look) const { return pieces.at(look.wall.first); }
};

const Meshes& SceneMeshes() {
    static const Meshes meshes;
    return meshes;
}

// The world transform after TransformWorld(x, y, z, pitch, yaw, roll) on `world`: the
// translation first, then the rotation, then what `world` already does.
D3DMatrix Placed(const D3DMatrix& world, float x, float y, float z, float pitch, float yaw,
                 float roll) {
    return MatrixMultiply(
        MatrixMultiply(MatrixTranslation(x, y, z), MatrixRotationYawPitchRoll(yaw, pitch, roll)),
        world);
}

// Where a cell's plate (lift PlateLift) or piece (PieceLift) stands, in `world`.
D3DMatrix AtCell(const D3DMatrix& world, CellPlace place, float lift) {
    return Placed(Placed(world, 0, 0, 0, 0, place.angle, 0), 0, place.height, lift, 0, 0, 0);
}

// A square of NDC, where a part may show: none is everywhere.
struct ScreenRect {
    double left = -Infinity, bottom = -Infinity, right = Infinity, top = Infinity;
    bool Contains(double x, double y) const {
        return x >= left && x <= right && y >= bottom && y <= top;
    }
};

dmat4 ViewProjection(const CameraTransforms& camera) {
    return ToGlm(MatrixMultiply(camera.view, camera.projection));
}

} // namespace

// A part of the scene placed in the frame: its shape, and the way from the view's clip
// space back into the shape's own coordinates.
struct PickScene::Part {
    enum class Kind { Axle, Tile, EmptyCell };
    Kind kind = Kind::Axle;
    Cell cell{};
    const Mesh* mesh = nullptr; // none for the empty cell
    dmat4 toLocal{1};           // clip space to the shape's coordinates
    dmat4 toPuzzle{1};          // the shape's coordinates to the puzzle's own
    ScreenRect rect;

    Part(Kind what, Cell where, const Mesh* shape, const D3DMatrix& placement,
         const CameraTransforms& camera)
        : kind(what), cell(where), mesh(shape), toPuzzle(ToGlm(placement)) {
        const dmat4 toClip =
            ViewProjection(camera) * ToGlm(camera.world) * toPuzzle; // column vectors
        toLocal = glm::inverse(toClip);
        if (mesh != nullptr) {
            rect = RectOf(toClip, mesh->Bounds());
        }
    }

    // Where the box shows in NDC, or everywhere when a corner lies behind the eye.
    static ScreenRect RectOf(const dmat4& toClip, const Box& box) {
        ScreenRect rect{Infinity, Infinity, -Infinity, -Infinity};
        for (int corner = 0; corner < 8; ++corner) {
            const dvec3 point((corner & 1) ? box.high.x : box.low.x,
                              (corner & 2) ? box.high.y : box.low.y,
                              (corner & 4) ? box.high.z : box.low.z);
            const std::optional<dvec3> shown = Transform(toClip, point);
            if (!shown) {
                return ScreenRect{};
            }
            rect.left = std::min(rect.left, shown->x);
            rect.right = std::max(rect.right, shown->x);
            rect.bottom = std::min(rect.bottom, shown->y);
            rect.top = std::max(rect.top, shown->y);
        }
        return rect;
    }
};

struct PickScene::Hit {
    const Part* part = nullptr;
    double t = Infinity;
    dvec3 local{};
};

PickScene::PickScene(const Frame& frame, ViewSize size) : size_(size) {
    const Meshes& meshes = SceneMeshes();
    const BoardFrame& board = frame.board;
    const CameraTransforms camera = CameraFor(frame.view);
    const D3DMatrix identity = MatrixIdentity();
    const auto halfTurn = static_cast<float>(P);

    parts_.emplace_back(Part::Kind::Axle, Cell{}, &meshes.core, Placed(identity, 0, 0, 0, 0, 0, 0),
                        camera);
    parts_.emplace_back(Part::Kind::Axle, Cell{}, &meshes.cap,
                        Placed(identity, 0, 0, 0, 0, CapTurn(board, Layer::Top), 0), camera);
    parts_.emplace_back(Part::Kind::Axle, Cell{}, &meshes.cap,
                        Placed(Placed(identity, 0, 0, 0, 0, CapTurn(board, Layer::Bottom), 0), 0, 0,
                               0, halfTurn, 0, 0),
                        camera);
    for (std::int16_t column = 0; column < BoardSize; ++column) {
        for (std::int16_t row = 0; row < BoardSize; ++row) {
            const Cell cell{column, row};
            const CellPlace place = PlaceOfCell(board, column, row);
            const int tile = board.grid(column, row);
            if (tile == 0) {
                emptyCell_ = std::make_unique<Part>(Part::Kind::EmptyCell, cell, nullptr,
                                                    AtCell(identity, place, PlateLift), camera);
                continue;
            }
            parts_.emplace_back(Part::Kind::Tile, cell, &meshes.plate,
                                AtCell(identity, place, PlateLift), camera);
            parts_.emplace_back(Part::Kind::Tile, cell,
                                &meshes.PieceOf(LookOfTile(board.mode, tile)),
                                AtCell(identity, place, PieceLift), camera);
        }
    }
}

PickScene::~PickScene() = default;
PickScene::PickScene(PickScene&&) noexcept = default;
PickScene& PickScene::operator=(PickScene&&) noexcept = default;

namespace {

// The ray under a point of NDC in a part's own coordinates: from the near plane (t = 0) to
// the far plane (t = 1). Affine maps keep ratios along a line, so t compares across parts.
struct Ray {
    dvec3 origin;
    dvec3 direction;
};

std::optional<Ray> RayIn(const dmat4& toLocal, double x, double y) {
    const std::optional<dvec3> near = Transform(toLocal, dvec3(x, y, 0));
    const std::optional<dvec3> far = Transform(toLocal, dvec3(x, y, 1));
    if (!near || !far) {
        return std::nullopt;
    }
    return Ray{*near, *far - *near};
}

} // namespace

PickScene::Hit PickScene::Nearest(ViewPoint point) const {
    const double x = 2 * point.x / size_.width - 1;
    const double y = 1 - 2 * point.y / size_.height;
    Hit nearest;
    for (const Part& part : parts_) {
        if (!part.rect.Contains(x, y)) {
            continue;
        }
        const std::optional<Ray> ray = RayIn(part.toLocal, x, y);
        if (!ray) {
            continue;
        }
        if (const std::optional<double> t =
                part.mesh->Nearest(ray->origin, ray->direction, nearest.t)) {
            nearest = Hit{&part, *t, ray->origin + *t * ray->direction};
        }
    }
    // The hole of the empty cell, where nothing drawn lies in front of it: a plate's face
    // that is not drawn, facing out at z = 1.
    if (emptyCell_ && (nearest.part == nullptr || nearest.part->kind == Part::Kind::Axle)) {
        if (const std::optional<Ray> ray = RayIn(emptyCell_->toLocal, x, y);
            ray && ray->direction.z < 0) {
            const double t = (1 - ray->origin.z) / ray->direction.z;
            const dvec3 at = ray->origin + t * ray->direction;
            if (t >= 0 && t < nearest.t && std::abs(at.x) <= 1 && std::abs(at.y) <= 1) {
                nearest = Hit{emptyCell_.get(), t, at};
            }
        }
    }
    return nearest;
}

Pick PickScene::At(ViewPoint point) const {
    if (!(size_.width > 0 && size_.height > 0)) {
        return {};
    }
    const Hit hit = Nearest(point);
    if (hit.part == nullptr || hit.part->kind == Part::Kind::Axle) {
        return {};
    }
    const dvec4 inPuzzle = hit.part->toPuzzle * dvec4(hit.local, 1);
    return Pick{hit.part->kind == Part::Kind::Tile ? Pick::Kind::Tile : Pick::Kind::EmptyCell,
                hit.part->cell,
                MakeVector(static_cast<float>(inPuzzle.x), static_cast<float>(inPuzzle.y),
                           static_cast<float>(inPuzzle.z))};
}

Pick PickAt(const Frame& frame, ViewSize size, ViewPoint point) {
    return PickScene(frame, size).At(point);
}

ViewPoint Project(ViewValues view, ViewSize size, const Vector3& puzzlePoint) {
    const CameraTransforms camera = CameraFor(view);
    const std::optional<dvec3> ndc =
        Transform(ViewProjection(camera) * ToGlm(camera.world), ToGlm(puzzlePoint));
    if (!ndc) {
        return {};
    }
    return {(ndc->x + 1) / 2 * size.width, (1 - ndc->y) / 2 * size.height};
}

std::optional<ViewPoint> LeftTurnDirection(ViewValues view, ViewSize size,
                                           const Vector3& puzzlePoint) {
    constexpr float Step = 0.01f; // radians: small enough to stay on the point's tangent
    const Vector4 turned = TransformPoint(puzzlePoint, MatrixRotationYawPitchRoll(Step, 0, 0));
    const ViewPoint from = Project(view, size, puzzlePoint);
    const ViewPoint to = Project(view, size, MakeVector(turned.x, turned.y, turned.z));
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length < 1e-6) {
        return std::nullopt;
    }
    return ViewPoint{dx / length, dy / length};
}

} // namespace kelmory
