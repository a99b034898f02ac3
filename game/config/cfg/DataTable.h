/*
 * Loads a whole table in the constructor, which derived tables call with the document, the file
 * name and the key column. Each row is held by both the list, which keeps file order, and the map,
 * which serves lookups by key. Since any fault throws, a constructed table is complete.
 */
#pragma once
// What the generated tables share: rows read in file order from a JSON array and indexed by their
// key column. Any fault throws, naming the file, the row and the key.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/config/cfg/BeanBase.h"

namespace cfg {

template <class Row>
class DataTable {
public:
    const std::unordered_map<int, std::shared_ptr<const Row>>& DataMap() const { return _dataMap; }
    const std::vector<std::shared_ptr<const Row>>& DataList() const { return _dataList; }

    // Throws KeyNotFoundError when no row has `key`.
    const Row& Get(int key) const {
        auto it = _dataMap.find(key);
        if (it == _dataMap.end())
            throw KeyNotFoundError(file_ + ": no row with " + keyName_ + " " + std::to_string(key));
        return *it->second;
    }
    // Unlike a standard map's operator, this inserts nothing for an absent key; it throws as Get
    // does.
    const Row& operator[](int key) const { return Get(key); }
    // For callers that expect gaps: null when absent, otherwise a pointer the table still owns.
    const Row* GetOrDefault(int key) const {
        auto it = _dataMap.find(key);
        return it == _dataMap.end() ? nullptr : it->second.get();
    }

    void ResolveRef() {
        // Rows are held as const, so a Row type needs a const ResolveRef.
        for (auto& row : _dataList) row->ResolveRef();
    }

protected:
    DataTable(const engine::Json& doc, std::string file, std::string keyName, int Row::*key) : file_(std::move(file)), keyName_(std::move(keyName)) {
        if (!doc.is_array()) throw engine::DataError(file_ + ": expected an array of rows");
        for (size_t i = 0; i < doc.size(); ++i) {
            std::string where = file_ + ": row " + std::to_string(i);
            if (!doc[i].is_object()) throw SerializationError("", "the row is not an object", where);
            std::shared_ptr<const Row> row;
            try {
                row = std::make_shared<const Row>(doc[i]);
            } catch (const SerializationError& e) {
                // The row's constructor knows just the key, so the error is rebuilt with the file
                // and the row's position, counted from 0.
                throw SerializationError(e.Key(), e.Detail(), where);
            }
            // The map takes a copy of the pointer, so `row` stays usable for the message and for
            // the list. emplace leaves an existing entry alone, which is how a duplicate shows.
            if (!_dataMap.emplace((*row).*key, row).second)
                throw engine::DataError(where + ": key '" + keyName_ + "': " + std::to_string((*row).*key) +
                                        " is already used by an earlier row");
            _dataList.push_back(std::move(row));
        }
    }

private:
    std::string file_;
    std::string keyName_;
    std::unordered_map<int, std::shared_ptr<const Row>> _dataMap;
    std::vector<std::shared_ptr<const Row>> _dataList;
};

}  // namespace cfg
