#pragma once
// Makes the player's and the walking characters' scene components readable by name in scenes and
// templates, and the camera controller and flights of the framework.
void RegisterPlayerTypes();
