#pragma once
// A scene single instance with no state or behaviour of its own.
#include "game/framework/ProjectSingleton.h"

namespace Project::Manager {

class GameManager2 : public Project::Singleton<GameManager2> {};

}  // namespace Project::Manager
