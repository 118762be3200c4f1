#pragma once

namespace Tavrin::Content {

class TableChecker;

// Keys are unique, and every row, sprite, template, sound and text that a cell names exists.
void CheckReferences(TableChecker& check);

// Every text is written in every language, in its own letters and punctuation, and the fonts draw all of it.
void CheckTexts(TableChecker& check);

// What the game takes for granted, and would otherwise show only in play.
void CheckUnits(TableChecker& check);
void CheckSkills(TableChecker& check);
void CheckLevels(TableChecker& check);
void CheckProgress(TableChecker& check);

}  // namespace Tavrin::Content
