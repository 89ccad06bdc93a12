#pragma once
// Disjoint sets over 0-based indices; the smaller index of two joined sets becomes the root.
#include <numeric>
#include <vector>

class UnionFind {
public:
    explicit UnionFind(int size = 0) : parent_(static_cast<size_t>(size)) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    int add() {
        parent_.push_back(static_cast<int>(parent_.size()));
        return parent_.back();
    }
    int size() const { return static_cast<int>(parent_.size()); }
    int find(int i) {
        while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
        return i;
    }
    // Returns false when the two were already joined.
    bool unite(int a, int b) {
        a = find(a);
        b = find(b);
        if (a == b) return false;
        if (a < b) parent_[b] = a; else parent_[a] = b;
        return true;
    }
    bool joined(int a, int b) { return find(a) == find(b); }

private:
    std::vector<int> parent_;
};
