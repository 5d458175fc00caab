// The program: the toolkit's entry over the application object.

#include <iostream>

#include "app/stream_redirector.h"
#include "app/ts_prediction_app.h"

// Built before the application starts and released after it ends, so that
// the whole run's log lands in the folder the program was started in, even
// when a file dialog later changes the working directory.
static StreamRedirector redirector(std::clog, "log.txt");

wxIMPLEMENT_APP(wxTSPredictionApp);
