#pragma once
// A rectangle on the ground plane: x along world x, y along world z. Containment is half-open on both
// axes, so a point on the right or upper edge belongs to the neighbour.

struct ZoneRect {
    float xMin = 0, yMin = 0, width = 0, height = 0;

    float xMax() const { return xMin + width; }
    float yMax() const { return yMin + height; }
    bool Contains(float x, float z) const { return xMin <= x && x < xMin + width && yMin <= z && z < yMin + height; }
    // Strict overlap: rectangles that only touch along an edge do not overlap.
    bool Overlaps(const ZoneRect& q) const {
        return xMin < q.xMin + q.width && q.xMin < xMin + width && yMin < q.yMin + q.height && q.yMin < yMin + height;
    }
};

