#pragma once

#include "app/paper/PaperSheet.h"
#include "exercise/Exercises.h"

// The exercise sheets on paper: every task page first, then every solution page, each solution
// titled with its task's number.
PaperSheet exerciseSheet(const exercise::Settings &settings, const std::vector<exercise::Task> &tasks,
                         bool withSolutions);

QString exerciseDocumentTitle();
