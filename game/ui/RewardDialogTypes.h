#pragma once
// Registers the reward and payment buttons and the reward dialogs for the templates.
void RegisterRewardDialogTypes();
