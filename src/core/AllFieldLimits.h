#pragma once
// Every entry of the tables of field limits (the environment's files, the crop file, the settings files), so
// that a refusal written in English can be given in French by the field it names.
#include "core/FieldLimits.h"

#include <vector>

const std::vector<const FieldLimits*>& AllFieldLimits();
