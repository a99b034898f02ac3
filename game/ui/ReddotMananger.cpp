/*
 * Keeps a tree of values addressed by separator-split paths, plus a map from full path to node for
 * quick lookup. Listening, removing and changing a value all go through GetTreeNode, which creates
 * what does not exist yet. Update recalculates the nodes marked dirty, one batch per call.
 */
#include "game/ui/ReddotMananger.h"

#include <stdexcept>

#include "engine/core/Application.h"

ReddotMananger::ReddotMananger() : root_("Root", nullptr, *this) {}

ReddotMananger& ReddotMananger::Instance() { return engine::Application::Current().GetOrAddService<ReddotMananger>(); }

// An empty callback returns null before the lookup, so it creates no node.
TreeNode* ReddotMananger::AddListener(const std::string& path, const void* key, TreeNode::Callback callback) {
    if (!callback) return nullptr;
    TreeNode& node = GetTreeNode(path);
    node.AddListener(key, std::move(callback));
    return &node;
}

void ReddotMananger::RemoveListener(const std::string& path, const void* key) { GetTreeNode(path).RemoveListener(key); }

void ReddotMananger::ChangeValue(const std::string& path, int newValue) { GetTreeNode(path).ChangeValue(newValue); }

TreeNode& ReddotMananger::GetTreeNode(std::string_view path) {
    if (path.empty()) throw std::invalid_argument("路径不合法，不能为空");
    // Only full paths that were asked for are in the map; a parent created on the way is added
    // when its own path is first requested.
    if (auto it = m_AllNodes.find(path); it != m_AllNodes.end()) return *it->second;
    TreeNode* node = &root_;
    size_t start = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] != SplitChar) continue;
        if (i == path.size() - 1)
            throw std::invalid_argument("路径不合法，不能以路径分隔符结尾：" + std::string(path));
        if (i == start)
            throw std::invalid_argument("路径不合法，不能存在连续的路径分隔符或以路径分隔符开头：" + std::string(path));
        node = &node->GetOrAddChild(path.substr(start, i - start));
        start = i + 1;
    }
    // The loop handles the segments that end in a separator, so the last one is added here; a path
    // without separators becomes a direct child of the root.
    node = &node->GetOrAddChild(path.substr(start));
    m_AllNodes.emplace(std::string(path), node);
    return *node;
}

void ReddotMananger::Update() {
    if (m_DirtyNodes.empty()) return;
    // The batch is copied and the set cleared first, because recalculating a node can mark others
    // and would change the set during the loop.
    m_TempDirtyNodes.assign(m_DirtyNodes.begin(), m_DirtyNodes.end());
    m_DirtyNodes.clear();
    // Parents marked while these are summed wait for the next frame.
    for (TreeNode* node : m_TempDirtyNodes) node->ChangeValue();
    m_TempDirtyNodes.clear();
}
