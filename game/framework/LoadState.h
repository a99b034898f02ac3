#pragma once

// The level loader's state; the loading panel fills towards each state's target.
enum class LoadState { Null = 0, InitGame = 1, LoadingScene = 2, InitLevel = 3 };
