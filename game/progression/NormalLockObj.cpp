/*
 * Stores the lock state and mirrors it onto the optional scene object.
 */
#include "game/progression/NormalLockObj.h"

void NormalLockObj::SetUnlock(bool unlock) {
    _isUnlcoked = unlock;
    if (visiable) visiable->SetActive(unlock);
}
