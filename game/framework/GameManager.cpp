/*
 * Drives per-frame services from one persistent object and forwards play-time queries to
 * TimeCheckManager.
 */
#include "game/framework/GameManager.h"

#include "engine/task/Routines.h"
#include "game/framework/TimeCheckManager.h"
#include "game/services/RemoteConfigClient.h"
#include "game/ui/ReddotMananger.h"

void GameManager::Update() {
    SDKTool::RemoteConfigClient::UpdateRemoteConfigInRuntime();
    ReddotMananger::Instance().Update();
}

void GameManager::OnDestroy() {
    // A duplicate destroyed while another object is the instance must not remove the listener the
    // live one still needs.
    if (Instance() == this) SDKTool::RemoteConfigClient::RemoveConfigUpdateListener();
}

engine::Task<void> GameManager::Init() { co_await engine::NextFrame(); }

int GameManager::GetAppOpenTime() { return TimeCheckManager::Instance().GetAppOpenTime(); }

int GameManager::GetAppOpenTime_Scaled() { return TimeCheckManager::Instance().GetAppOpenTime_Scaled(); }
