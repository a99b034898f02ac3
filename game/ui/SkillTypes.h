#pragma once
// The skill dialogs' component names.
void RegisterSkillTypes();
