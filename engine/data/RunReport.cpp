/*
 * Builds the run's JSON summary from fixed keys plus whatever the providers add, and writes it to
 * a file as indented text.
 */
#include "engine/data/RunReport.h"

#include <fstream>

#include "engine/core/Application.h"
#include "engine/log/Log.h"

namespace engine {

RunReport& RunReport::Current() { return Application::Current().GetOrAddService<RunReport>(); }

Json RunReport::Build() const {
    Json report = fixed_;
    // Providers run in the order added, on a copy, and may overwrite fixed keys.
    for (auto& p : providers_) p(report);
    return report;
}

bool RunReport::Write(const std::filesystem::path& file) const {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("cannot write the run report to " + file.string());
        return false;
    }
    out << Build().dump(2) << "\n";
    // Closing flushes the buffer, so a late write error shows in the check below.
    out.close();
    if (!out) {
        Log::Error("cannot write the run report to " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
