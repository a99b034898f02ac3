#pragma once
// Queries over the chairs of one table; the table's methods of the same names forward here.
#include <vector>

namespace EatInSystem {

class EatInChair;

class ChairGroupHandle {
public:
    // The first Clean chair, else null.
    static EatInChair* GetCleanChair(const std::vector<EatInChair*>& chairs);
    // Logs "超出当前桌子的最大椅子索引!" and gives null for an index outside the list.
    static EatInChair* GetChair(const std::vector<EatInChair*>& chairs, int index);
    // The first taken chair whose seated customer still waits for food, else null.
    static EatInChair* GetNeedServeChair(const std::vector<EatInChair*>& chairs);
    static EatInChair* GetNeedOrderChair(const std::vector<EatInChair*>& chairs) { return GetNeedServeChair(chairs); }
};

}  // namespace EatInSystem
