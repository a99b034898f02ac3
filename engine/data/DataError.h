#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A mistake in shipped data: the message names the file, the object and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A resource path with no file behind it.
class MissingResourceError : public std::runtime_error {
public:
    explicit MissingResourceError(const std::string& path)
        : std::runtime_error("resource not found: " + path), path_(path) {}
    // `origin` says where the path was written ("<file>: field 'build_A'").
    MissingResourceError(const std::string& path, const std::string& origin)
        : std::runtime_error(origin + ": resource not found: " + path), path_(path) {}
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine
