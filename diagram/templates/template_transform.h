#pragma once
// Lists derived from other lists: the mirror about the box's vertical centre line, the reflection
// about its horizontal centre line, members drawn from their other end, members exchanged, and
// the items drawn in another order. The derived list is written out once, when the table is read.
#include <utility>
#include <vector>

#include "diagram/templates/template_table.h"

struct ListTransform {
    enum Kind { Mirror, Reflect, Opp, Copy } kind = Copy;
};

struct DeriveOptions {
    bool edge = false;         // in a reflection, a line ending on the top edge y ends at y + H + 1
    std::vector<int> order;    // item numbers (1-based) of the source list, in drawing order
    // Mk := [opp] Mj, for every k named; the sizes wk, hk follow.
    struct Sub { int k = 0; int j = 0; bool opp = false; };
    std::vector<Sub> members;
};

// items: the source list's items; three_terminal: per member, drawn with an orientation item.
std::vector<TemplateItem> transform_items(const std::vector<TemplateItem>& items, ListTransform::Kind kind,
                                          const std::vector<bool>& three_terminal, bool edge);
std::vector<TemplateItem> substitute_members(const std::vector<TemplateItem>& items,
                                             const std::vector<DeriveOptions::Sub>& subs);
std::vector<std::pair<int, int>> member_size_renames(const std::vector<DeriveOptions::Sub>& subs);
