/*
 * Gives a status its text form, as a string view and for output streams.
 */
#include "engine/bt/TaskStatus.h"

#include <ostream>

namespace engine::bt {

std::string_view TaskStatusName(TaskStatus status) {
    switch (status) {
        case TaskStatus::Success: return "Success";
        case TaskStatus::Failure: return "Failure";
        case TaskStatus::Running: return "Running";
    }
    // Only a value outside the enumerators, such as one made by a cast, gets here.
    return "?";
}

std::ostream& operator<<(std::ostream& out, TaskStatus status) { return out << TaskStatusName(status); }

}  // namespace engine::bt
