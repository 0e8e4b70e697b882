#pragma once
// The whole window toolkit.
#include "ui/Application.h"
#include "ui/Canvas.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/FileLists.h"
#include "ui/Forms.h"
#include "ui/Grid.h"
