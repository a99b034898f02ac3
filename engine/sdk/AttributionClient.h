#pragma once
// The attribution service: named milestones and advert revenue.
#include <string>

namespace engine {

class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    virtual void Initialize(const std::string& appToken) = 0;
    virtual void TrackEvent(const std::string& name) = 0;
    virtual void TrackAdRevenue(const std::string& currency, double amount) = 0;
};

}  // namespace engine
