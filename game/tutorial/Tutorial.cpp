#include "game/tutorial/Tutorial.h"

#include "game/framework/PlayerPrefs.h"

namespace {
constexpr const char* kOrderCustomerDoneKey = "CreateTutorialOrderCustomerDone";
constexpr const char* kOrderBuildKey = "TutorialOrderBuild";
}  // namespace

bool Tutorial::CreateTutorialOrderCustomerDone() { return PlayerPrefs::GetInt(kOrderCustomerDoneKey, 0) == 1; }
void Tutorial::SetCreateTutorialOrderCustomerDone(bool done) { PlayerPrefs::SetInt(kOrderCustomerDoneKey, done ? 1 : 0); }
bool Tutorial::IsTutorialOrderBuildCompolete() { return PlayerPrefs::GetInt(kOrderBuildKey, 0) == 1; }
void Tutorial::SetIsTutorialOrderBuildCompolete(bool complete) { PlayerPrefs::SetInt(kOrderBuildKey, complete ? 1 : 0); }
