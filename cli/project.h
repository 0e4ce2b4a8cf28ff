#pragma once

// A project's inputs as the command line reads them, from options or from a row of
// a batch file: counts 0 to 1000 and ratings 0 to 5 as whole numbers (refused, not
// clamped, outside the window's ranges), and the method by name.

#include "estimate/estimate.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// What is wrong with a value typed for a count or rating, or an empty string; on
// success `value` holds it. Spaces around the digits are allowed.
std::string readWhole(std::string_view text, std::int32_t max, std::int32_t &value);

// "karner" or "adaptado", in any case; nothing for another name.
std::optional<estimate::Method> methodNamed(std::string_view name);
std::string methodError(std::string_view name);

// "1 value", "2 values": a count and its noun, singular for exactly one.
std::string counted(std::size_t count, std::string_view singular, std::string_view plural);

// Text quoted for a message: at most 40 characters, then "...".
std::string quoted(std::string_view text);

// The inputs a batch file's columns hold, and how the file's header names them.
// "project" is a name echoed in the results; every other column is optional and
// counts as 0 (Karner for the method) when missing.
class Columns
{
public:
    // The column names, in their documented order: project, method, actors-1..3,
    // use-cases-1..3, F1..F8, T01..T13.
    static const std::vector<std::string> &names();

    // Reads a header row; returns what is wrong with it (an unknown or repeated
    // column, naming it), or an empty string.
    std::string readHeader(const std::vector<std::string> &fields);
    bool hasProject() const { return projectAt.has_value(); }
    // The count and rating columns the header leaves out, each run of a group as a
    // range ("actors-2, F1 to F8"), or an empty string when it names them all.
    std::string missingInputs() const;
    std::size_t size() const { return kinds.size(); }

    // Reads a row into `inputs` and `project` (a view into `fields`); returns what
    // is wrong with it (naming the column), or an empty string.
    std::string readRow(const std::vector<std::string> &fields, estimate::Inputs &inputs,
                        std::string_view &project) const;

private:
    std::vector<int> kinds; // by position: an index into names()
    std::vector<std::string> header; // as the file writes them
    std::optional<std::size_t> projectAt;
};

} // namespace cli
