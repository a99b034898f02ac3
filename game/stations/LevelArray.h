#pragma once
// Station values that differ per build level are arrays with one entry per level. They are read at
// the build level when it is inside the array, else at the last entry; an empty array yields the
// value type's default and is reported once when the level loads (CheckNotEmpty), never indexed.
#include <string>
#include <vector>

namespace LevelArray {

// The level clamped into 0..size−1; −1 for an empty array.
inline int Index(int level, size_t size) {
    if (size == 0) return -1;
    if (level < 0) return 0;
    return level < static_cast<int>(size) ? level : static_cast<int>(size) - 1;
}

template <class T>
T At(const std::vector<T>& values, int level) {
    const int i = Index(level, values.size());
    return i < 0 ? T{} : values[static_cast<size_t>(i)];
}

// Logs "<owner>: <field> is empty, every build level reads its default" when the array is empty;
// returns whether it has entries.
bool CheckNotEmpty(const std::string& owner, const char* field, size_t size);

}  // namespace LevelArray
