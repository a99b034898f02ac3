#pragma once
// One node of the red-dot tree: a leaf holds the number its feature set, an inner node the sum of
// its children. Children are looked up by a segment of a path without copying it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ReddotMananger;

class TreeNode {
public:
    using Callback = std::function<void(int)>;

    TreeNode(std::string name, TreeNode* parent, ReddotMananger& tree);

    const std::string& Name() const { return name_; }
    TreeNode* Parent() const { return parent_; }
    int Value() const { return value_; }
    bool HasChildren() const { return !m_Children.empty(); }
    // The name alone below the root, else the parent's full path, '/', the name; built once.
    const std::string& FullPath();

    // A listener is identified by the key it was added under (a badge, usually).
    void AddListener(const void* key, Callback callback);
    void RemoveListener(const void* key);

    TreeNode* GetChild(std::string_view name);
    TreeNode& GetOrAddChild(std::string_view name);

    // A leaf's value set directly; throws for a node with children.
    void ChangeValue(int newValue);
    // An inner node's value, the sum of its children.
    void ChangeValue();

private:
    friend class ReddotMananger;
    void Store(int newValue);

    std::string name_;
    TreeNode* parent_;
    ReddotMananger& tree_;
    int value_ = 0;
    // std::less<> so a segment (a view into the path) finds a child without a new text.
    std::map<std::string, std::unique_ptr<TreeNode>, std::less<>> m_Children;
    std::vector<std::pair<const void*, Callback>> m_ChangeCallback;
    std::string m_FullPath;
};
