/*
 * Reads the fixture text into a DiagramGraph, writes a graph back in the same form, and checks a
 * rule against a before and after pair. parse_graph takes the lines that lines_of keeps and splits
 * them into words, with "" read as an empty text. dump_graph writes nodes, then records, then the
 * counter, using word to restore "" and number for the shortest exact doubles. expect_graph_rule
 * sends the expected text through parse and dump too, so only the canonical forms are compared,
 * and a mismatch is reported through line_diff.
 */
#include "graph_dump.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

namespace {

// Splits on any whitespace, so no entry can hold a space; the token "" becomes an empty string.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w == "\"\"" ? std::string{} : w);
    return words;
}

std::string word(const std::string& text) { return text.empty() ? "\"\"" : text; }

// to_chars gives the shortest text that reads back to the same double, e.g. 2.5 → "2.5" and 2.0 →
// "2". 32 chars exceeds any such text.
std::string number(double v) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

// Strips leading spaces only and drops blank and '#' lines, so the indented raw-string fixtures
// read the same as flush text.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '#') continue;
        lines.push_back(line.substr(first));
    }
    return lines;
}

// Words 1 and 2 are the name and code. Later words go into whichever list the last "members" or
// "orientations" keyword opened. "size" reads two numbers and ends the record, and words before
// any keyword are dropped. at() throws on a missing field.
VirtualComponent parse_record(const std::vector<std::string>& w) {
    VirtualComponent r;
    r.name = w.at(1);
    r.code = w.at(2);
    std::vector<std::string>* list = nullptr;
    for (size_t k = 3; k < w.size(); ++k) {
        if (w[k] == "members") {
            list = &r.members;
        } else if (w[k] == "orientations") {
            list = &r.orientations;
        } else if (w[k] == "size") {
            r.width = std::stod(w.at(k + 1));
            r.height = std::stod(w.at(k + 2));
            break;
        } else if (list) {
            list->push_back(w[k]);
        }
    }
    return r;
}

}  // namespace

DiagramGraph parse_graph(const std::string& text) {
    DiagramGraph g;
    for (const std::string& line : lines_of(text)) {
        const std::vector<std::string> w = split(line);
        if (w[0] == "node") {
            // A lone "node" gives an empty node, as the header's format shows.
            g.nodes.push_back(Node{{w.begin() + 1, w.end()}});
        } else if (w[0] == "record") {
            g.table.push_back(parse_record(w));
        } else if (w[0] == "counter") {
            g.counter = std::stoi(w.at(1));
        } else {
            // An unknown keyword fails the test but parsing goes on, so one bad line doesn't hide
            // the rest.
            ADD_FAILURE() << "fixture line not understood: " << line;
        }
    }
    return g;
}

std::string dump_graph(const DiagramGraph& g) {
    std::string out;
    for (const Node& n : g.nodes) {
        out += "node";
        for (const std::string& t : n.terminals) out += " " + word(t);
        out += "\n";
    }
    for (const VirtualComponent& r : g.table) {
        out += "record " + word(r.name) + " " + word(r.code) + " members";
        for (const std::string& m : r.members) out += " " + word(m);
        out += " orientations";
        for (const std::string& o : r.orientations) out += " " + word(o);
        out += " size " + number(r.width) + " " + number(r.height) + "\n";
    }
    out += "counter " + std::to_string(g.counter) + "\n";
    return out;
}

// lcs[i][j] is the length of the longest common subsequence of a[i..] and b[j..], filled from the
// back. The walk then keeps equal lines, drops an expected line when doing so keeps as long a
// match, and otherwise adds an actual line. On a tie "-" comes before "+", as in "- node b∧" then
// "+ node c∧".
std::string line_diff(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> a = lines_of(expected), b = lines_of(actual);
    // Longest common subsequence table, then a walk from the front.
    std::vector<std::vector<int>> lcs(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (size_t i = a.size(); i-- > 0;)
        for (size_t j = b.size(); j-- > 0;)
            lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    std::string out;
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            out += "  " + a[i++] + "\n";
            ++j;
        } else if (i < a.size() && (j == b.size() || lcs[i + 1][j] >= lcs[i][j + 1])) {
            out += "- " + a[i++] + "\n";
        } else {
            out += "+ " + b[j++] + "\n";
        }
    }
    return out;
}

void expect_graph_rule(const GraphRule& rule, const GraphRuleCase& c) {
    SCOPED_TRACE(c.name);
    DiagramGraph g = parse_graph(c.before);
    // An empty after means the rule must leave before exactly as it was.
    const std::string expected = dump_graph(parse_graph(c.after.empty() ? c.before : c.after));
    // EXPECT rather than ASSERT, so a wrong result still lets the graph itself be compared.
    EXPECT_EQ(rule(g), c.result);
    const std::string actual = dump_graph(g);
    if (actual != expected) ADD_FAILURE() << "graph differs (- expected, + actual):\n" << line_diff(expected, actual);
}
