/*
 * Defines the answer a task gives to a tick, and its text form.
 */
#pragma once
#include <iosfwd>
#include <string_view>

namespace engine::bt {

// Success and Failure end a run; Running asks for another tick.
enum class TaskStatus { Success, Failure, Running };

std::string_view TaskStatusName(TaskStatus status);
std::ostream& operator<<(std::ostream& out, TaskStatus status);

}  // namespace engine::bt
