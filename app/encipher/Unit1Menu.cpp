#include "app/encipher/Unit1.h"

#include "app/exercises/ExerciseDialog.h"
#include "app/help/AboutBox.h"
#include "app/help/GuideWindow.h"

// The menu commands that open a window of their own, each made when first asked for.

void TForm1::makeExerciseSheets()
{
    ExerciseDialog::run(this);
}

void TForm1::showGuide()
{
    GuideWindow::showFor(this);
}

void TForm1::showAbout()
{
    showAboutBox(this);
}
