// Writers of the save folder's "Settings/Settings.ini".
#pragma once

// Writes the default settings file (eight lines, CR LF); gives 0 whatever happened: the caller
// tests for the file afterwards.
int WriteNewIni();
