#pragma once
// Dresses an eat-in customer at random: in parts mode by showing the head, upper and lower body of one
// skin record, in model mode by replacing the model with a copy of one template.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class Fields;
}

struct SkinObj {
    std::string SkinName;
    engine::Ref<engine::SceneObject> head, upperBody, lowerBody;  // any may be absent

    static void Reflect(engine::Fields<SkinObj>& f);
};

class SkinController : public engine::Component {
public:
    bool skinMode = false;  // true: parts mode
    std::vector<SkinObj> skins;
    engine::Ref<engine::SceneObject> curHead, curUpperBody, curLowerBody;
    std::vector<std::string> skinList;  // model template paths
    engine::Ref<engine::SceneObject> curSkin;
    engine::Ref<engine::SceneObject> skinRootObj;

    void SwitchSkin();

    static void Reflect(engine::Fields<SkinController>& f);
};
