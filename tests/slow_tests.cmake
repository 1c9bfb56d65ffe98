# Tests that take over a second each in a build without optimisation (the
# default configuration) get the label slow beside their program's label
# (ctest -LE slow leaves them out). ctest includes this after the discovered
# tests exist; the labels given here replace the program's, so each names both.
set_tests_properties(
  NumberText.ReadersMatchStrtodOverAMillionTexts
  NumberText.FixedMatchesPrintfOverAMillionValues
  LargeObject.EditsUndoesSavesAndReloadsInEveryFormat
  soak_test.JournalledChangesUndoAndRedoExactly
  PROPERTIES LABELS "core;slow")
set_tests_properties(Tool.LargeObjectsByDefault PROPERTIES LABELS "tool;slow")
set_tests_properties(kill_recovery_test.SigkillLeavesEveryFileWholeAtAnAutosavePoint
  kill_recovery_test.SigtermLosesNothing PROPERTIES LABELS "editor;slow")
