#pragma once
// The contract between a build spot and the object that owns it (a station, a table, a zone).
class BuildableObject;

class IBuildable {
public:
    virtual ~IBuildable() = default;
    // The spot on the same scene object.
    virtual BuildableObject* GetBuild() = 0;
    // Once, after the spot loaded its saved build level: show that level at once, without animation.
    virtual void InitBuild() = 0;
    // After every completed step, with the new build level.
    virtual void OnUpgrade(int level) = 0;
};
