/*
 * Registers the services' component classes under the names that scenes and templates use. A
 * changed string no longer matches data saved with the old one, and a new component needs its own
 * line here.
 */
#include "game/services/ServicesTypes.h"

#include "engine/data/Reflection.h"
#include "game/services/AdsManager.h"
#include "game/services/FPSLogger.h"
#include "game/services/InSceneAdsManager.h"
#include "game/services/NetWorkDetectionManager.h"
#include "game/services/NetworkDetectionPanel.h"

void RegisterServicesTypes() {
    engine::ComponentTypes::Register<AdsManager>("AdsManager");
    engine::ComponentTypes::Register<FPSLogger>("FPSLogger");
    engine::ComponentTypes::Register<InSceneAdsManager>("InSceneAdsManager");
    engine::ComponentTypes::Register<NetWorkDetectionManager>("NetWorkDetectionManager");
    engine::ComponentTypes::Register<NetworkDetectionPanel>("NetworkDetectionPanel");
}
