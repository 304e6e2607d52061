#pragma once
// The print run and the page frame of the programming report (ModPrint): the ticked sections in
// their fixed order, each on pages of its own, every page with its header (title, date and time,
// model, data file) and footer ("- n -"), and the report row that every section prints its
// labels and values with. Plain C++ over a PageSurface; the print dialog comes through
// PrintDevice.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/records.h"
#include "printing/page_surface.h"
#include "printing/print_texts.h"

namespace ModPrint {

// The ten boxes of the print dialog, by position: 0 channels, 1 and 2 hidden (no section),
// 3 function settings, 4 DTMF, 5 2-Tone, 6 5-Tone, 7 communication book, 8 embedded
// information, 9 emergency alarm. The sections print in this order.
inline constexpr int kChoices = 10;

// True (-1) from the start of a run; 0 when it was cancelled or failed.
extern Integer PrintDone;
// The boxes' values (0 or 1) as the dialog's OK left them.
extern std::array<Integer, kChoices> PrintChoice;
// The top of the report row being printed, in whole printer units.
extern std::int32_t RowTop;

// Prints one section on the run's surface: called on a fresh page, it prints the header first
// on each of its pages and ends with the footer and a new page. Throws on a failure.
using SectionPrinter = std::function<void()>;
// The section of a position; empty where there is none (the hidden boxes).
SectionPrinter Section(int position);
bool HasSection(int position);
// Tests put a section of their own at a position; the one it replaces is returned.
SectionPrinter ReplaceSectionForTesting(int position, SectionPrinter printer);

// The run: shows the print dialog, prints every chosen section, ends the document. A cancelled
// print dialog ends it silently; any failure drops the document, says so with the reason and
// clears PrintDone. Without a chosen section no run starts (PrintDone 0).
void PrintSelected();

// The surface of the run in progress.
PageSurface& Printer();

// The page header: title (25 points, or as large as fits the paper's width), date and time,
// model and file name (the middle of its folder part left out where the whole path does not fit
// the paper, the file's own name always whole); leaves the position at the left edge below it, in the 10-point font, not
// bold.
void PrintPageHead();
// The page footer "- n -" with the page number of the document, centred at 97 % of the height.
void PrintPageFoot();

// A horizontal position at `percent` of the printable width, a vertical one at `percent` of the
// height (single precision, as the report's frame has always computed them).
double Column(float percent);
double Row(float percent);

// Prints a text at the current position; where its first line would pass `right`, in the
// largest smaller size at which it ends there, so that no part of it is lost or printed over what
// follows. The position then moves down as it would for the current font.
void PrintWithin(const std::string& text, double right);

// A report row: each cell's text at its column (percent of the width) on one line, whose top
// is the current position rounded to whole units (RowTop). A text too wide for the room up to
// the next cell that prints something (the paper's edge for the last) shrinks to fit it; none is
// cut. Afterwards the position is at the left edge, one line below the row (more where a text
// ends in CR LF).
struct Cell {
  float column;
  std::string text;
};
void PrintReportRow(const std::vector<Cell>& cells);

// A section's title at 5 % of the width, followed by two empty lines.
void PrintSectionTitle(const std::string& title);

// A print text in the current language.
const std::string& PrintText(const ModPrintEnglish::LangTable& texts);
// The OFF / ON text of a flag in the current language: 0 "OFF", any other value "ON".
std::string OnOffText(int value);

inline constexpr const char* kCrLf = "\r\n";

// The channel section's page: five channel blocks of a title line and ten rows.
inline constexpr int kChannelsPerPage = 5;
inline constexpr int kChannelBlockLines = 11;
inline constexpr int kChannelBlockRows = 10;

// One page of a section: the header, the title, what `body` prints, the footer and a new page.
void PrintOnePage(const std::string& title, const std::function<void()>& body);

// The sections, by position: 0 the channels; 3 the function settings, 4 DTMF, 5 2-Tone, 6 5-Tone,
// 7 the communication book, 8 the embedded information, 9 the emergency alarm. Each reads what
// its dialog's view shows (the book: its records as stored) and builds no dialog.
void PrintChannelInfo();
void PrintOption();
void PrintDTMF();
void Print2Tone();
void Print5Tone();
void PrintCommBook();
void PrintEmbeddedInfo();
void PrintEmergencyAlarm();

}  // namespace ModPrint
