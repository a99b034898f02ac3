#pragma once
// A conveyor belt module: accepts an item at most every minInterval seconds of belt time, carries it
// from the start point to the end point in 2 × minInterval, and hands reached items out first in,
// first out. Belt time is the game clock minus the time spent paused, so a paused belt keeps every
// item's progress and resumes from where it stopped.
#include <vector>

#include "engine/anim/Renderer.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/stations/FactoryItemModuleBase.h"

class ItemConveyor : public FactoryItemModuleBase {
public:
    struct ConveyorItem {
        engine::Ref<Item> item;
        float startTime = 0;
    };

    engine::Ref<engine::Renderer> conveyMesh;
    engine::Ref<engine::SceneObject> startPoint;
    engine::Ref<engine::SceneObject> endPoint;
    engine::Ref<engine::SceneObject> conveyorStorageRoot;
    float minInterval = 1;  // seconds between two items put on the belt
    bool isPaused = false;
    float lastItemAddTime = -999;
    float pauseStartTime = 0;
    float totalPausedDuration = 0;
    std::vector<ConveyorItem> itemsOnBelt;
    std::vector<engine::Ref<Item>> reachedItems;

    float TransportTime() const { return 2 * minInterval; }
    float BeltTime() const;

    void Update() override { ProcessItems(); }

    bool CanAcceptItem() override;
    // An empty hand-over is ignored and does not count as the last item put on.
    void AcceptItem(Item* item) override;
    bool CanOutputItem() override;
    Item* OutputItem() override;
    // Every frame: moves the belt's items and collects those at the end.
    void ProcessItems();
    std::vector<engine::Ref<Item>> GetAllReachedItems();
    void PauseConveyor();
    void ResumeConveyor();

    static void Reflect(engine::Fields<ItemConveyor>& f) {
        f.Field("conveyMesh", &ItemConveyor::conveyMesh)
            .Field("startPoint", &ItemConveyor::startPoint)
            .Field("endPoint", &ItemConveyor::endPoint)
            .Field("conveyorStorageRoot", &ItemConveyor::conveyorStorageRoot)
            .Field("minInterval", &ItemConveyor::minInterval);
    }

private:
    void SetScrollSpeed(float speed);
};
