#pragma once
// The poolable marker: an object carrying a component that derives from IPool is parked in its pool
// by ResourceManager::Destory instead of being destroyed (except while a level loads).
class IPool {
public:
    virtual ~IPool() = default;
};
