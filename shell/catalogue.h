#pragma once

// The course catalogue (units, their entries and the entries' full and short titles) and the
// diagnostic test's item table (lesson title and seed of each of its 30 items). Both are fixed
// in the program; unit and entry numbers are stored in the activity records, so their order
// is part of the record format and must not change.

// Fills gChapterCount, gChapterTitle, gLessonCount, gLessonTitle, gLessonShortTitle and
// gDiagnosticItemCount. Called once at start-up.
void LoadCourseCatalogue();

// Fills the 30 diagnostic items afresh (title, seed, blank answer letters) and sets
// gDiagnosticStatus to 1. Called by the dispatcher at the start of every diagnostic test.
void LoadDiagnosticTestItems();
