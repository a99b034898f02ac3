#pragma once
// Scatters a zone's objects over its container's rectangle and indexes them.
class QuadtreeContainer;

class IAreaObjGenerator {
public:
    virtual ~IAreaObjGenerator() = default;
    // Returns the number of objects placed: fewer than asked when free ground ran out.
    virtual int Generate(int objCount) = 0;
    virtual QuadtreeContainer* GetQuadtreeContainer() = 0;
};
