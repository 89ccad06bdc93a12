#pragma once
// Templates that loop over any number of members ("*", "-", "|", "&", "≡", "\", "/", "∴", "∵").
#include <string>
#include <utility>
#include <vector>

#include "diagram/templates/template_call.h"

using LoopTemplate = void (*)(const TemplateCall&);
const std::vector<std::pair<std::string, LoopTemplate>>& loop_templates();
