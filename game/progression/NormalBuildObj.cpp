/*
 * Switches a build spot between its two scene objects from the build level alone: level 0 shows
 * preBuild, level 1 and above buildObj.
 */
#include "game/progression/NormalBuildObj.h"

#include "game/progression/BuildableObject.h"

BuildableObject* NormalBuildObj::GetBuild() {
    if (!build_) build_ = Owner().TryGetComponent<BuildableObject>();
    return build_;
}

void NormalBuildObj::InitBuild() {
    BuildableObject* build = GetBuild();
    // Without a BuildableObject the spot counts as unbuilt.
    Show(build ? build->buildLevel : 0);
}

void NormalBuildObj::OnUpgrade(int level) { Show(level); }

void NormalBuildObj::Show(int level) {
    if (buildObj) buildObj->SetActive(level > 0);
    if (preBuild) preBuild->SetActive(level <= 0);
}
