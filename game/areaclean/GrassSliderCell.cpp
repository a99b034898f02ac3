/*
 * Shows a zone's ClearPercent as the fill of a HUD image. OnEnable looks up the start area's zone
 * and subscribes to its clean event, OnDisable unsubscribes, and Update copies the percentage once
 * the zone is initialized.
 */
#include "game/areaclean/GrassSliderCell.h"

#include "engine/core/SceneObject.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/framework/EventCenter.h"

void GrassSliderCell::OnEnable() {
    OriginalAreaCleanManager* manager = OriginalAreaCleanManager::Instance();
    if (!manager) return;
    // The handle is to a Component, not to the interface, so the zone is cast here and cast back
    // in Target().
    targetArea_.Reset(dynamic_cast<engine::Component*>(manager->GetArea(Area::StartArea)));
    EventCenter::AddListener<Area>("OnGrassAreaClean", this, &GrassSliderCell::OnGrassAreaClean);
}

void GrassSliderCell::OnDisable() { EventCenter::RemoveListener<Area>("OnGrassAreaClean", this, &GrassSliderCell::OnGrassAreaClean); }

IOriginalCleanArea* GrassSliderCell::Target() const { return dynamic_cast<IOriginalCleanArea*>(targetArea_.Get()); }

void GrassSliderCell::Update() {
    IOriginalCleanArea* zone = OriginalAreaCleanManager::Instance() ? Target() : nullptr;
    if (zone && zone->IsInitialize() && fill) fill->SetFillAmount(zone->ClearPercent());
}

void GrassSliderCell::OnGrassAreaClean(Area area) {
    if (area == Area::StartArea) Owner().SetActive(false);
}
