#pragma once
// A factory module that by default accepts nothing, destroys what it is given and outputs nothing.
#include "engine/core/SceneObject.h"
#include "game/stations/IFactoryItemModule.h"

class FactoryItemModuleBase : public engine::Component, public IFactoryItemModule {
public:
    bool CanAcceptItem() override { return false; }
    void AcceptItem(Item* item) override;
    bool CanOutputItem() override { return false; }
    Item* OutputItem() override { return nullptr; }
};
