#pragma once
// The design-analytics service: design events written as colon-separated paths (with an optional
// value), progression, resource and ad events, and one custom dimension.
#include <string>

#include "engine/sdk/AdInfo.h"

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

const char* ToString(ProgressionStatus status);
const char* ToString(ResourceFlow flow);
const char* ToString(AdAction action);
const char* ToString(AdType type);

class DesignAnalyticsClient {
public:
    virtual ~DesignAnalyticsClient() = default;

    virtual void Initialize(const std::string& gameKey, const std::string& secretKey) = 0;
    virtual void AddDesignEvent(const std::string& eventId) = 0;
    virtual void AddDesignEvent(const std::string& eventId, double value) = 0;
    // progression02 and progression03 may be empty.
    virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02 = {}, const std::string& progression03 = {}) = 0;
    virtual void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    virtual void AddAdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement) = 0;
    virtual void SetCustomDimension01(const std::string& dimension) = 0;
    // The impression-revenue report; the game forwards the mediation client's revenue callbacks here.
    virtual void AddImpressionEvent(const AdInfo& impression) = 0;
};

}  // namespace engine
