#pragma once
// The red-dot tree: paths such as "UpgradeUI/3/10001" name its nodes below "Root"; features set the
// leaves (1 for "look here", 0 for nothing) and every inner node holds the sum of its children. Sums
// are recomputed once a frame for the nodes a change marked, so a change climbs one level a frame.
// Malformed paths and sets of inner nodes throw: every path the game uses is written in its code or
// its templates. One tree per application, created on first use.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/ui/TreeNode.h"

class ReddotMananger {
public:
    static constexpr char SplitChar = '/';

    ReddotMananger();

    static ReddotMananger& Instance();

    TreeNode& Root() { return root_; }

    // Listeners hear later changes only. A null callback does nothing (and returns null).
    TreeNode* AddListener(const std::string& path, const void* key, TreeNode::Callback callback);
    void RemoveListener(const std::string& path, const void* key);
    void ChangeValue(const std::string& path, int newValue);
    // The node of the path, created with its missing parents.
    TreeNode& GetTreeNode(std::string_view path);

    // The game manager's per-frame recompute of the marked inner nodes.
    void Update();

    void MarkDirty(TreeNode& node) { m_DirtyNodes.insert(&node); }

    std::function<void()> NodeNumChangeCallback;
    std::function<void(TreeNode&, int)> NodeValueChangeCallback;

private:
    TreeNode root_;
    // Looked up by the caller's text itself, with no copy.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };
    std::unordered_map<std::string, TreeNode*, PathHash, std::equal_to<>> m_AllNodes;
    // Ordered by path so a frame's recompute does not depend on where nodes were allocated.
    struct ByPath {
        bool operator()(TreeNode* a, TreeNode* b) const { return a->FullPath() < b->FullPath(); }
    };
    std::set<TreeNode*, ByPath> m_DirtyNodes;
    std::vector<TreeNode*> m_TempDirtyNodes;
};
