#pragma once
// A named set of animation clips on one layer, of which one is picked at random.
#include <string>
#include <utility>
#include <vector>

struct AnimClipInfo {
    std::string AnimKey;
    std::vector<std::string> clips;
    int layer = 0;

    AnimClipInfo() = default;
    AnimClipInfo(std::string key, std::vector<std::string> clipNames, int clipLayer)
        : AnimKey(std::move(key)), clips(std::move(clipNames)), layer(clipLayer) {}

    // Each clip equally likely; empty without clips.
    std::string GetRandomClip() const;
};
