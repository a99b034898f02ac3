/*
 * Finds the level's quest chain by searching the scene on each call, caching nothing.
 */
#include "game/liveops/QuestManager.h"

#include "engine/core/SceneObject.h"

namespace VantoQuest {

QuestManager* QuestManager::Instance() { return engine::SceneObject::FindObjectOfType<QuestManager>(); }

}  // namespace VantoQuest
