/*
 * Each enable assigns a uniformly drawn path to the image, which Awake finds if unset.
 */
#include "game/framework/RandomSprites.h"

#include <random>

#include "game/framework/VantoUtility.h"

void RandomSprites::Awake() {
    if (!image) image.Reset(TryGetComponent<engine::Image>());
}

void RandomSprites::OnEnable() {
    engine::Image* shown = image.Get();
    // An empty list must leave here: size() - 1 would wrap around below.
    if (!shown || sprites.empty()) return;
    std::uniform_int_distribution<size_t> pick(0, sprites.size() - 1);
    shown->sprite = sprites[pick(VantoUtility::Random())];
}
