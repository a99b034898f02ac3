#pragma once
// The two lines of a production machine. An input line spawns items into its buffer, puts the
// buffer's items on its belt and hands what reaches the end to the converter; the output line carries
// converted items on its belt into the machine's output storage and pauses while that is full.
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/stations/ItemConveyor.h"
#include "game/stations/ItemConverter.h"
#include "game/stations/ItemSpawner.h"
#include "game/stations/NormalStorage.h"

namespace ProcessLine {

class IProcessLine {
public:
    virtual ~IProcessLine() = default;
    virtual bool IsPause() const = 0;
    virtual void ProcessingLine() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

class InputLine : public IProcessLine {
public:
    engine::Ref<ItemSpawner> itemSpawner;
    float itemSpawnerInterval = 1;  // seconds between two spawns into the buffer
    engine::Ref<ItemConveyor> convey;
    engine::Ref<NormalStorage> storage;  // the buffer
    float spawnTimer = 0;
    engine::Ref<ItemConverter> itemConverter;
    bool isPause = false;

    bool IsPause() const override { return isPause; }
    void ProcessingLine() override;
    void Pause() override;
    void Resume() override;

    static void Reflect(engine::Fields<InputLine>& f) {
        f.Field("itemSpawner", &InputLine::itemSpawner)
            .Field("itemSpawnerInterval", &InputLine::itemSpawnerInterval)
            .Field("convey", &InputLine::convey)
            .Field("storage", &InputLine::storage)
            .Field("itemConverter", &InputLine::itemConverter);
    }
};

class OutPutLine : public IProcessLine {
public:
    engine::Ref<ItemConveyor> convey;
    engine::Ref<NormalStorage> storage;  // the machine's output
    engine::Ref<ItemConverter> itemConverter;
    bool isPause = false;

    bool IsPause() const override { return isPause; }
    void ProcessingLine() override;
    void Pause() override;
    void Resume() override;

    static void Reflect(engine::Fields<OutPutLine>& f) {
        f.Field("convey", &OutPutLine::convey)
            .Field("storage", &OutPutLine::storage)
            .Field("itemConverter", &OutPutLine::itemConverter);
    }
};

}  // namespace ProcessLine
