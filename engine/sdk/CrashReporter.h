#pragma once
// The crash-reporting service: a user id and custom keys attached to every report, and non-fatal errors.
#include <string>

namespace engine {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void RecordError(const std::string& message) = 0;
};

}  // namespace engine
