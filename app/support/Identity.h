#pragma once

// The program's names, under which the desktop keeps its settings. Called once, right after the
// application object exists; the settings of earlier versions, kept under no organization, are
// taken over the first time.
void identifyApplication();
