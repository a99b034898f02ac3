#pragma once
// The object a lock opens.
class ILockObj {
public:
    virtual ~ILockObj() = default;
    // Opens, with the object's own effect.
    virtual void Unlock() = 0;
    // Sets open or closed at once (when the level binds its locks).
    virtual void SetUnlock(bool unlock) = 0;
    // Receives the lock's star requirement when binding.
    virtual void SetLockLevel(int levelReq) = 0;
    virtual bool IsUnlocked() const = 0;
};
