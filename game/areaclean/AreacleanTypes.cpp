/*
 * Ties the strings used in scene and template data to the C++ component classes and enum values
 * behind them. A single function fills two kinds of registry: one maps names to enum values, the
 * other maps names to component types. PaintLayer gets its field readers spelled out here, while
 * the other components are registered by name alone. The registration has to come before data that
 * uses these names is read.
 */
#include "game/areaclean/AreacleanTypes.h"

#include "engine/anim/PaintLayer.h"
#include "engine/data/Reflection.h"
#include "game/areaclean/AreaMoneyCreator.h"
#include "game/areaclean/CleanPoolMachine.h"
#include "game/areaclean/CleaningToolSwitcher.h"
#include "game/areaclean/PoolArea.h"
#include "game/areaclean/PoolTrashArea.h"
#include "game/areaclean/CutGrassBot.h"
#include "game/areaclean/GrassBrush.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/areaclean/LoopGrassFloor.h"
#include "game/areaclean/GrassArea.h"
#include "game/areaclean/GrassAreaObjGenerator.h"
#include "game/areaclean/GrassInteraction.h"
#include "game/areaclean/Erase.h"
#include "game/areaclean/GrassManager.h"
#include "game/areaclean/SmoothNormals.h"
#include "game/areaclean/TextureEraser.h"
#include "game/areaclean/WaterRippleController.h"
#include "game/areaclean/GroundDirty.h"
#include "game/areaclean/Mower.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/areaclean/QuadtreeContainer.h"
#include "game/areaclean/TrashArea.h"
#include "game/areaclean/TrashAreaObjGenerator.h"
#include "game/areaclean/TrashCollector.h"
#include "game/progression/AreaGrassClearObj.h"
#include "game/progression/Investor.h"
#include "game/progression/InvestorZone.h"
#include "game/liveops/RvItem_ClearGrassAreaNow.h"
#include "game/liveops/RvItem_CutGrassBot.h"
#include "game/ui/InvestorPanel.h"
#include "game/ui/RVItemPanel.h"

// A string given here is the link between the data and a class. Renaming a class leaves the data
// valid as long as its string stays; changing a string breaks the scenes and templates that use
// it.
void RegisterAreacleanTypes() {
    using engine::ComponentTypes;
    // These spellings match ClearAreaMachineTypeName, but the two lists are separate, so a new
    // machine kind needs an entry in both. "Mower" and "TrashCollector" are also component names
    // below; that causes no clash because enum names and component names are registered apart.
    engine::Enums::Register<ClearAreaMachineType>(
        {{"Mower", ClearAreaMachineType::Mower}, {"TrashCollector", ClearAreaMachineType::TrashCollector}});
    // Floor grass and dirt decals are paint layers sized in data.
    if (!ComponentTypes::Has("PaintLayer"))
        ComponentTypes::Register<engine::PaintLayer>("PaintLayer", [](engine::Fields<engine::PaintLayer>& f) {
            // Sizes go through the checked readers: a fraction or an out-of-range number is refused.
            f.Custom("width", [](const engine::Json& j, engine::PaintLayer& p, engine::ReadContext& ctx) {
                 // The number is read into a local, and the layer is resized from it after the
                 // read. The field name is passed along so that a refused value can be reported
                 // under it.
                 int width = 0;
                 engine::FieldCodec<int>::Read(j, width, ctx, "width");
                 // Width and height are separate fields, so each reader passes the layer's present
                 // value for the other side. A 64 by 64 layer that reads width 128 becomes 128 by
                 // 64, and height 32 then makes it 128 by 32; reading them in the other order ends
                 // at the same size.
                 p.Resize(width, p.Height());
             })
                .Custom("height", [](const engine::Json& j, engine::PaintLayer& p, engine::ReadContext& ctx) {
                    int height = 0;
                    engine::FieldCodec<int>::Read(j, height, ctx, "height");
                    p.Resize(p.Width(), height);
                })
                .Custom("rectSize", [](const engine::Json& j, engine::PaintLayer& p, engine::ReadContext&) {
                    // The size is a list of two numbers, width first. The layer's present centre
                    // is passed back, so the size changes around it: [4, 2.5] gives a rectangle 4
                    // by 2.5 about the same point. A list with fewer than two entries makes at()
                    // throw instead of giving a default size.
                    p.SetRect(p.RectCenter(), {engine::DecimalValue<float>(j.at(0)), engine::DecimalValue<float>(j.at(1))});
                });
        });
    // From here on no field list is passed; a class such as AreaMoneyCreator names its data fields
    // in its own static Reflect.
    ComponentTypes::Register<QuadtreeContainer>("QuadtreeContainer");
    ComponentTypes::Register<OriginalAreaCleanManager>("OriginalAreaCleanManager");
    ComponentTypes::Register<GrassAreaObjGenerator>("GrassAreaObjGenerator");
    ComponentTypes::Register<TrashAreaObjGenerator>("TrashAreaObjGenerator");
    ComponentTypes::Register<GrassInteraction>("GrassInteraction");
    ComponentTypes::Register<AreaMoneyCreator>("AreaMoneyCreator");
    ComponentTypes::Register<GrassArea>("GrassArea");
    ComponentTypes::Register<TrashArea>("TrashArea");
    ComponentTypes::Register<GroundDirty>("GroundDirty");
    ComponentTypes::Register<CleaningToolSwitcher>("CleaningToolSwitcher");
    ComponentTypes::Register<Mower>("Mower");
    ComponentTypes::Register<TrashCollector>("TrashCollector");
    ComponentTypes::Register<CleanPoolMachine>("CleanPoolMachine");
    ComponentTypes::Register<PoolArea>("PoolArea");
    ComponentTypes::Register<PoolTrashArea>("PoolTrashArea");
    ComponentTypes::Register<InLoopGrassManager>("InLoopGrassManager");
    ComponentTypes::Register<LoopGrassFloor>("LoopGrassFloor");
    ComponentTypes::Register<GrassBrush>("GrassBrush");
    ComponentTypes::Register<CutGrassBot>("CutGrassBot");
    ComponentTypes::Register<GrassManager>("GrassManager");
    ComponentTypes::Register<WaterRippleController>("WaterRippleController");
    ComponentTypes::Register<TextureEraser>("TextureEraser");
    ComponentTypes::Register<SmoothNormals>("SmoothNormals");
    ComponentTypes::Register<Erase>("Erase");
    // The parts of progression and the dialog that only zones bring into play.
    ComponentTypes::Register<AreaGrassClearObj>("AreaGrassClearObj");
    ComponentTypes::Register<InvestorZone>("InvestorZone");
    ComponentTypes::Register<Investor>("Investor");
    ComponentTypes::Register<InvestorPanel>("InvestorPanel");
    // The instant-clear offer of a grass zone and the dialog that shows it.
    using RVItemType = RVItemBase::RVItemType;
    // The table covers more offer kinds than the two offer components registered after it. A kind
    // added to the enum can be named in data once it also has an entry here.
    engine::Enums::Register<RVItemType>({{"CashBox", RVItemType::CashBox}, {"Bike", RVItemType::Bike},
                                         {"PopGetMoney", RVItemType::PopGetMoney}, {"PopGetGem", RVItemType::PopGetGem},
                                         {"AddLevelExp", RVItemType::AddLevelExp}, {"CutGrassBot", RVItemType::CutGrassBot},
                                         {"TakeOutCustomer", RVItemType::TakeOutCustomer},
                                         {"ClearGrassAreaNow", RVItemType::ClearGrassAreaNow},
                                         {"IncreaseCapacity", RVItemType::IncreaseCapacity}, {"Scooter", RVItemType::Scooter}});
    ComponentTypes::Register<RvItem_ClearGrassAreaNow>("RvItem_ClearGrassAreaNow");
    ComponentTypes::Register<RvItem_CutGrassBot>("RvItem_CutGrassBot");
    ComponentTypes::Register<RVItemPanel>("RVItemPanel");
}
