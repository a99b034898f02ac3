#pragma once
// Registers the producing stations (kitchens, the take-away table, production lines, processing
// tables, detergent production) and the take-away customer who buys from them.
void RegisterKitchenTypes();
