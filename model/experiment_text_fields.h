#pragma once
// Field-level pieces of the experiment text: the marks, the escape of free texts and the
// strict number readers. Every reader returns false on anything the writer never produces.
#include <string>
#include <string_view>
#include <vector>

namespace experiment_text_fields {

inline constexpr std::string_view kRecordEnd = "‖";
inline constexpr std::string_view kComponent = "■";
inline constexpr std::string_view kWire = "⊙";
inline constexpr std::string_view kJunction = "▲";
inline constexpr std::string_view kAnnotation = "★";
inline constexpr std::string_view kArrow = "●";
inline constexpr std::string_view kItem = "┇";  // separates the entries of a list field
inline constexpr char kEscape = '\\';

// Coordinates, sizes and offsets beyond this are refused: no drawing is that large, and the
// drawing code must not overflow on them.
inline constexpr int kMaxCoordinate = 1000000;

// Replaces the escape character and every mark inside a free text by the escape character
// and one ASCII digit (or a doubled escape character).
std::string escape_text(std::string_view text);
// Undoes escape_text; false when the field holds a bare mark.
bool read_text(std::string_view field, std::string& out);

// Shortest text that reads back to the same double; a value that is not finite is written
// as the overflow sentinel.
std::string format_double(double v);
bool read_int(std::string_view field, int& out);
// Finite doubles only.
bool read_double(std::string_view field, double& out);
// Entries each followed by the item mark. skip_empty: empty entries are ignored (and the
// closing mark may be missing); otherwise every entry must be present and closed. Both walk the
// field: a field of millions of marks takes no list of its pieces on the way.
bool read_int_list(std::string_view field, std::vector<int>& out, bool skip_empty);
bool read_text_list(std::string_view field, std::vector<std::string>& out);

std::vector<std::string_view> split(std::string_view text, std::string_view separator);
// split into `parts`, for a text that must have a few: false, collecting no more than
// max_parts, when it has more.
bool split_at_most(std::string_view text, std::string_view separator, size_t max_parts,
                   std::vector<std::string_view>& parts);
// The record mark that closes the record, or an empty view.
std::string_view record_marker(std::string_view record);
// True when a field holds the record end or any record mark.
bool holds_record_marker(std::string_view field);
// Where the mark first stands in the text from `from` on, or npos: as text.find, but without a
// library call for every byte the mark starts with, which the marks of a drawing share.
size_t find_mark(std::string_view text, std::string_view mark, size_t from = 0);
// The fields of a record of valid UTF-8 that `marker` closes, each followed by it, into `fields`
// (whatever follows the last marker is dropped). False when a field holds a record mark, or when
// the record has more than max_fields fields (then no more than that many are collected).
bool record_fields(std::string_view record, std::string_view marker, size_t max_fields,
                   std::vector<std::string_view>& fields);
bool is_valid_utf8(std::string_view text);
inline bool is_coordinate(int v) { return v >= -kMaxCoordinate && v <= kMaxCoordinate; }

}  // namespace experiment_text_fields
