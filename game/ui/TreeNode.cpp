/*
 * Keeps one node's value and tells its listeners, then the tree, when that value changes. A leaf
 * is set directly, while an inner node is summed again after a child has marked it dirty through
 * the tree. Both ways end in Store, which stops when the value stays the same.
 */
#include "game/ui/TreeNode.h"

#include <stdexcept>

#include "game/ui/ReddotMananger.h"

TreeNode::TreeNode(std::string name, TreeNode* parent, ReddotMananger& tree)
    : name_(std::move(name)), parent_(parent), tree_(tree) {}

const std::string& TreeNode::FullPath() {
    if (m_FullPath.empty()) {
        if (!parent_ || parent_ == &tree_.Root()) m_FullPath = name_;
        else m_FullPath = parent_->FullPath() + ReddotMananger::SplitChar + name_;
    }
    return m_FullPath;
}

void TreeNode::AddListener(const void* key, Callback callback) {
    if (callback) m_ChangeCallback.emplace_back(key, std::move(callback));
}

void TreeNode::RemoveListener(const void* key) {
    for (auto it = m_ChangeCallback.begin(); it != m_ChangeCallback.end(); ++it)
        if (it->first == key) {
            // Removes the first match only, so a key added twice needs two removals.
            m_ChangeCallback.erase(it);
            return;
        }
}

TreeNode* TreeNode::GetChild(std::string_view name) {
    auto it = m_Children.find(name);
    return it == m_Children.end() ? nullptr : it->second.get();
}

TreeNode& TreeNode::GetOrAddChild(std::string_view name) {
    if (TreeNode* child = GetChild(name)) return *child;
    auto node = std::make_unique<TreeNode>(std::string(name), this, tree_);
    // The reference is taken before the move, which leaves node empty; the object itself stays
    // where it is on the heap.
    TreeNode& added = *node;
    m_Children.emplace(added.name_, std::move(node));
    if (tree_.NodeNumChangeCallback) tree_.NodeNumChangeCallback();
    return added;
}

void TreeNode::ChangeValue(int newValue) {
    if (HasChildren()) throw std::logic_error("不允许直接改变非叶子节点的值：" + FullPath());
    Store(newValue);
}

void TreeNode::ChangeValue() {
    int sum = 0;
    // Reads the direct children's stored values only, so deeper nodes must be summed first:
    // children of 2 and 3 give 5.
    for (auto& [name, child] : m_Children) sum += child->value_;
    Store(sum);
}

void TreeNode::Store(int newValue) {
    if (newValue == value_) return;
    value_ = newValue;
    // A listener may unbind badges while it runs; this change reaches the ones bound when it began.
    auto callbacks = m_ChangeCallback;
    for (auto& [key, callback] : callbacks) callback(newValue);
    if (tree_.NodeValueChangeCallback) tree_.NodeValueChangeCallback(*this, newValue);
    // The parent is only marked here, not summed; the root is left out.
    if (parent_ && parent_ != &tree_.Root()) tree_.MarkDirty(*parent_);
}
