#pragma once
// Undo snapshots: key -> text or int records kept on a stack without depth limit.
#include <map>
#include <string>
#include <vector>

struct UndoSnapshot {
    std::map<std::string, std::string> texts;
    std::map<std::string, int> ints;

    void set_text(const std::string& key, const std::string& value) { texts[key] = value; }
    void set_int(const std::string& key, int value) { ints[key] = value; }
    std::string text(const std::string& key) const {
        auto it = texts.find(key);
        return it == texts.end() ? std::string() : it->second;
    }
    int integer(const std::string& key) const {
        auto it = ints.find(key);
        return it == ints.end() ? 0 : it->second;
    }
    bool operator==(const UndoSnapshot&) const = default;
};

class UndoStack {
public:
    void push(const UndoSnapshot& s) { items_.push_back(s); }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    void pop() { if (!items_.empty()) items_.pop_back(); }
    const UndoSnapshot& top() const { return items_.back(); }
    // The snapshot an undo goes back to (at least two held).
    const UndoSnapshot& below_top() const { return items_[items_.size() - 2]; }
    void clear() { items_.clear(); }
private:
    std::vector<UndoSnapshot> items_;
};
