#pragma once
// The view of the communication-book dialog FrmCommuBook (signalling/dialogs/frm_commu_book.*)
// and its file steps, without a window. The dialog edits ModGlobeV::CommBookEdit, a working copy
// of the live book, in a grid; the book file is read into and written from that copy.
#include "core/dialog_view.h"
#include "core/records.h"

// The caption (text 1800), CommandInput (1802), CommandOutput (1803) and the grid MSFlexGrid1:
// row 0 the headers (text 3007, "Call ID", text 1801), row r (1-100) entry r - 1: its position,
// its call ID and its name as they show.
DialogView FrmCommuBookView(const CommBook& book);

// Import: the file named by ModGlobeV::CommBookFileName into the working copy. A file that is no
// book file (BookFile::Read) shows "file error." with a line naming the file and saying why, and
// leaves the copy as it was; false then.
bool FreLoadBookFile(CommBook& edit);

// Export: the working copy into the file named by ModGlobeV::CommBookFileName. A failed write
// (also over a file the user may not write) shows "file error." with a line naming the file and
// saying why, and leaves the file as it was; false then.
bool FreSaveBookFile(const CommBook& edit);
