// The communication-book section of the report: one page of the book's 100 entries as stored,
// in storage order, entries i and i + 50 on line i. It reads the records themselves: the book's
// dialog sorts and edits, the report shows what the radio gets.
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/language.h"
#include "printing/mod_print.h"
#include "signalling/comm_book_file.h"

namespace ModPrint {
namespace {

constexpr int kLines = 50;
// The columns of number, call ID and name of each group; the heading names a third group that
// no entry fills.
constexpr float kGroups[3][3] = {{10, 18, 28}, {38, 46, 56}, {66, 74, 84}};

}  // namespace

void PrintCommBook() {
  PrintOnePage(PrintText(ModPrintEnglish::CommBookText), [] {
    const std::string headings[3] = {ModFunLang::GetLangText(3007), "Call ID", "Name"};
    std::vector<Cell> heading;
    for (const auto& group : kGroups)
      for (int k = 0; k < 3; ++k) heading.push_back({group[k], headings[k]});
    PrintReportRow(heading);
    const auto& entries = ModGlobeV::DataImage.CommBook.Entries;
    for (int i = 0; i < kLines; ++i) {
      std::vector<Cell> line;
      for (int g = 0; g < 2; ++g) {
        const int n = i + g * kLines;
        const CommBookEntry& e = entries[static_cast<std::size_t>(n)];
        line.insert(line.end(), {{kGroups[g][0], std::to_string(n)},
                                 {kGroups[g][1], BookFile::ShownCallId(e)},
                                 {kGroups[g][2], BookFile::ShownName(e)}});
      }
      PrintReportRow(line);
    }
  });
}

}  // namespace ModPrint
