#pragma once
// The view and store of the factory test-data editor FrmTestData (radio_link/dialogs/
// frm_test_data.*), without a window. The editor works on a working copy of the test data:
// its view shows a copy, its store takes the boxes into one.
#include <string>

#include "core/dialog_view.h"
#include "core/test_data.h"

// The captions in the current language (the window, Command1(0) load, Command1(1) save,
// Label1(1..31)) and every byte n of the copy as two hexadecimal digits in Text1(n).
DialogView FrmTestDataView(const ModTestData::TestBytes& working);

// The file filter of the editor's load and save dialogs, in the current language.
std::string FrmTestDataFileFilter();

// The boxes Text1(0..31) into the working copy, each a byte in hexadecimal. Returns -1 when every
// box holds a byte; else the first box that does not (an empty box), the copy then unchanged.
int FrmTestDataStore(const DialogView& shown, ModTestData::TestBytes& working);
