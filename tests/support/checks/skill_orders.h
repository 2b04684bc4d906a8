#pragma once

#include "model/skills.h"

#include <span>
#include <string>
#include <vector>

namespace zelmor {

// What keeps an order of skills from holding every skill of the catalogue
// exactly once: a line for each skill it leaves out or repeats, empty when the
// order is a permutation of the catalogue.
std::vector<std::string> SkillOrderProblems(std::span<const SkillRef> order);

} // namespace zelmor
