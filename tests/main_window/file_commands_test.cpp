// The file commands and the close question, end to end through the menu, the scripted
// questions and the scripted file dialogs, on real files in a temporary program folder.
#include <QDialog>

#include <filesystem>
#include <map>
#include <optional>

#include "core/band_table.h"
#include "core/data_files.h"
#include "core/defaults.h"
#include "bounded_call.h"
#include "core/hyper_bands.h"
#include "main_window_fixture.h"
#include "scripted_file_dialogs.h"

namespace {

namespace fs = std::filesystem;
namespace G = ModGlobeV;
using A = Prompter::Answer;

const std::string kSaveModified = "The data have been modified. Save them now?";  // MSG 9001
const std::string kClearing = "All data will be cleared.";
const std::string kSaveBeforeOpen = "File has been modify,save it now?";
std::string Overwrite(const std::string& name) { return "\"" + name + "\"file will be Overwrite,Continue?"; }
// A failed save of the data to folder.dat, which is a folder; "<dir>" stands for the test's folder.
const std::string kFolderSaveFails = "file error.\r\n\r\nThe data file \"<dir>/folder.dat\" is a folder.";

constexpr std::uintmax_t kMain = 13239;  // a main data file
constexpr std::uintmax_t Fre(int channels) { return 91u * static_cast<unsigned>(channels); }

// Where a flow starts: a.dat (channels 1, 3) opened, as it is or with channel 7 added; or new
// data (channel 1) with channel 7 added.
enum class Start { Opened, OpenedModified, NewModified };

class FileCommandsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Two data files: a.dat with channels 1 and 3, b.dat with 1, 9 and 10.
    WriteDataFile("a.dat", {3});
    WriteDataFile("b.dat", {9, 10});
    ModDataDefine::InitAllData();
    Open();
  }

  // New data plus these channels, saved under a name in the program folder.
  void WriteDataFile(const std::string& name, std::initializer_list<int> channels) {
    ModDataDefine::InitAllData();
    for (int n : channels) ModDataDefine::AddDefaultChannel(static_cast<Integer>(n), "145.5", 0, 0);
    G::DataFileName = dir.File(name);
    ASSERT_TRUE(ModPreFile::WriteDataFile());
  }

  void Begin(Start start) {
    if (start == Start::NewModified) {
      ModPreFile::NewData();
    } else {
      ASSERT_TRUE(ModPreFile::ReadDataFile(dir.File("a.dat")));
    }
    if (start != Start::Opened) ModDataDefine::AddDefaultChannel(7, "146.5", 0, 0);
    ASSERT_EQ(ModPreFile::IsDataModified(), start != Start::Opened);
  }

  // The memory channels' numbers in list order.
  static std::vector<int> Channels() {
    std::vector<int> out;
    for (int i = 0; i < G::DataImage.ChannelCount; ++i)
      out.push_back(G::ChannelList[static_cast<std::size_t>(i)].Number);
    return out;
  }

  // Every regular file of the program folder but the program's own settings, with its size.
  std::map<std::string, std::uintmax_t> Files() const {
    std::map<std::string, std::uintmax_t> out;
    for (const auto& e : fs::directory_iterator(dir.path())) {
      const std::string name = e.path().filename().string();
      if (e.is_regular_file() && name != "placement.ini" && name != "Setting.ini") out[name] = e.file_size();
    }
    return out;
  }

  // A path of the program folder as a test names it (relative); other texts as they are.
  std::string Relative(const std::string& path) const {
    const std::string prefix = dir.path() + "/";
    return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
  }
  std::string DataFile() const { return Relative(G::DataFileName); }
  // Texts with "<dir>" standing for the program folder.
  std::vector<std::string> InDir(std::vector<std::string> texts) const {
    for (std::string& t : texts)
      if (const auto at = t.find("<dir>"); at != std::string::npos) t.replace(at, 5, dir.path());
    return texts;
  }
  std::string Caption() const {
    const std::string title = form->windowTitle().toStdString();
    const std::string prefix = "[File:" + dir.path() + "/";
    const auto at = title.find(prefix);
    return at == std::string::npos ? title : title.substr(0, at) + "[File:" + title.substr(at + prefix.size());
  }
  static std::string CaptionOf(const std::string& name) { return "LRP7140KR_USA[VZ7140KR][File:" + name + "]"; }

  // The dialogs shown, as "open:" or "save:" and the file name each started with.
  std::vector<std::string> DialogsShown() const {
    std::vector<std::string> out;
    for (const auto& s : dialogs.shown()) {
      EXPECT_EQ(s.request.filter, "Data File (*.dat)");
      EXPECT_EQ(s.request.defaultSuffix, s.save ? "dat" : "");
      out.push_back((s.save ? "save:" : "open:") + Relative(s.request.fileName));
    }
    return out;
  }

  // Paths chosen in the dialogs: names in the program folder, nullopt for Cancel.
  void Choose(const std::vector<std::optional<std::string>>& names) {
    for (const auto& n : names) dialogs.Choose({n ? std::optional(dir.File(*n)) : std::nullopt});
  }

  ScriptedFileDialogs dialogs;
};

// ---- The question flows of New, Open, Save, Save As and Initialise ----

struct Flow {
  const char* name;
  Start start;
  const char* command;
  std::vector<A> answers;
  std::vector<std::optional<std::string>> chosen;  // the dialogs' answers, in order
  std::vector<std::string> questions;
  std::vector<std::string> dialogsShown;
  std::vector<int> channels;  // the working data afterwards
  std::map<std::string, std::uintmax_t> written;  // files that differ from the start
  std::string dataFile;
  bool modified;
  const char* existingFile = nullptr;  // a data file there before the command
  const char* existingFolder = nullptr;
};

const std::vector<int> kA = {1, 3};          // a.dat as opened
const std::vector<int> kAModified = {1, 3, 7};
const std::vector<int> kNew = {1};
const std::vector<int> kNewModified = {1, 7};
const std::vector<int> kB = {1, 9, 10};

const Flow kFlows[] = {
    // New: the save question only for modified data, then always the clearing question.
    {"NewAsksOnlyTheClearingQuestion", Start::Opened, "mnuFileNew", {A::Ok}, {}, {kClearing}, {}, kNew, {}, "new.dat",
     false},
    {"NewClearingCancelledKeepsTheData", Start::Opened, "mnuFileNew", {A::Cancel}, {}, {kClearing}, {}, kA, {}, "a.dat",
     false},
    {"NewSaveCancelledStillClears", Start::OpenedModified, "mnuFileNew", {A::Cancel, A::Ok}, {},
     {kSaveModified, kClearing}, {}, kNew, {}, "new.dat", false},
    {"NewUnsavedThenClearingCancelled", Start::OpenedModified, "mnuFileNew", {A::No, A::Cancel}, {},
     {kSaveModified, kClearing}, {}, kAModified, {}, "a.dat", true},
    {"NewSavesTheOpenedFileFirst", Start::OpenedModified, "mnuFileNew", {A::Yes, A::Ok, A::Ok}, {},
     {kSaveModified, Overwrite("a.dat"), kClearing}, {}, kNew, {{"a.fre", Fre(3)}}, "new.dat", false},
    {"NewSavesUntitledDataUnderAName", Start::NewModified, "mnuFileNew", {A::Yes, A::Ok}, {"x"},
     {kSaveModified, kClearing}, {"save:new.dat"}, kNew, {{"x.dat", kMain}, {"x.fre", Fre(2)}}, "new.dat", false},
    {"NewSaveAsCancelledStillAsksToClear", Start::NewModified, "mnuFileNew", {A::Yes, A::Cancel}, {std::nullopt},
     {kSaveModified, kClearing}, {"save:new.dat"}, kNewModified, {}, "new.dat", true},
    // Initialise: never the clearing question; a cancelled question or save stops it.
    {"InitialiseUnmodifiedAsksNothing", Start::Opened, "MnuSetInit", {}, {}, {}, {}, kNew, {}, "new.dat", false},
    {"InitialiseUnsaved", Start::OpenedModified, "MnuSetInit", {A::No}, {}, {kSaveModified}, {}, kNew, {}, "new.dat",
     false},
    {"InitialiseSaveQuestionCancelled", Start::OpenedModified, "MnuSetInit", {A::Cancel}, {}, {kSaveModified}, {},
     kAModified, {}, "a.dat", true},
    {"InitialiseOverwriteCancelled", Start::OpenedModified, "MnuSetInit", {A::Yes, A::Cancel}, {},
     {kSaveModified, Overwrite("a.dat")}, {}, kAModified, {}, "a.dat", true},
    {"InitialiseSaveAsCancelled", Start::NewModified, "MnuSetInit", {A::Yes}, {std::nullopt}, {kSaveModified},
     {"save:new.dat"}, kNewModified, {}, "new.dat", true},
    {"InitialiseAfterSaving", Start::OpenedModified, "MnuSetInit", {A::Yes, A::Ok}, {},
     {kSaveModified, Overwrite("a.dat")}, {}, kNew, {{"a.fre", Fre(3)}}, "new.dat", false},
    // Open: Cancel to the save question stops it; the open dialog comes whatever the save did.
    {"OpenSaveQuestionCancelled", Start::OpenedModified, "mnuFileOpen", {A::Cancel}, {}, {kSaveBeforeOpen}, {},
     kAModified, {}, "a.dat", true},
    {"OpenUnsaved", Start::OpenedModified, "mnuFileOpen", {A::No}, {"b.dat"}, {kSaveBeforeOpen}, {"open:"}, kB, {},
     "b.dat", false},
    {"OpenAfterSaving", Start::OpenedModified, "mnuFileOpen", {A::Yes, A::Ok}, {"b.dat"},
     {kSaveBeforeOpen, Overwrite("a.dat")}, {"open:"}, kB, {{"a.fre", Fre(3)}}, "b.dat", false},
    {"OpenAfterACancelledSaveAs", Start::NewModified, "mnuFileOpen", {A::Yes}, {std::nullopt, "b.dat"},
     {kSaveBeforeOpen}, {"save:new.dat", "open:new.dat"}, kB, {}, "b.dat", false},
    {"OpenDialogCancelled", Start::Opened, "mnuFileOpen", {}, {std::nullopt}, {}, {"open:"}, kA, {}, "a.dat", false},
    // Save: the overwrite question for a file, the save dialog for untitled data.
    {"SaveOverwrites", Start::OpenedModified, "mnuFileSave", {A::Ok}, {}, {Overwrite("a.dat")}, {}, kAModified,
     {{"a.fre", Fre(3)}}, "a.dat", false},
    {"SaveOverwriteCancelled", Start::OpenedModified, "mnuFileSave", {A::Cancel}, {}, {Overwrite("a.dat")}, {},
     kAModified, {}, "a.dat", true},
    {"SaveOfUntitledDataAsksForAName", Start::NewModified, "mnuFileSave", {}, {"r"}, {}, {"save:new.dat"},
     kNewModified, {{"r.dat", kMain}, {"r.fre", Fre(2)}}, "r.dat", false},
    // Save As: ".dat" for a name without it; a file named so is asked about.
    {"SaveAsCancelled", Start::NewModified, "mnuFileSaveAs", {}, {std::nullopt}, {}, {"save:new.dat"}, kNewModified,
     {}, "new.dat", true},
    {"SaveAsStartsFromTheFileName", Start::OpenedModified, "mnuFileSaveAs", {}, {"c.dat"}, {}, {"save:a.dat"},
     kAModified, {{"c.dat", kMain}, {"c.fre", Fre(3)}}, "c.dat", false},
    {"SaveAsAnyCaseOfDat", Start::OpenedModified, "mnuFileSaveAs", {}, {"RADIO.DAT"}, {}, {"save:a.dat"},
     kAModified, {{"RADIO.DAT", kMain}, {"RADIO.fre", Fre(3)}}, "RADIO.DAT", false},
    {"SaveAsAddsDatToAnotherExtension", Start::OpenedModified, "mnuFileSaveAs", {}, {"radio.txt"}, {},
     {"save:a.dat"}, kAModified, {{"radio.txt.dat", kMain}, {"radio.txt.fre", Fre(3)}}, "radio.txt.dat", false},
    {"SaveAsAddedNameExistsCancelled", Start::OpenedModified, "mnuFileSaveAs", {A::Cancel}, {"radio.txt"},
     {Overwrite("radio.txt.dat")}, {"save:a.dat"}, kAModified, {{"radio.txt.dat", kMain}}, "a.dat", true,
     "radio.txt.dat"},
    {"SaveAsAddedNameExistsOverwritten", Start::OpenedModified, "mnuFileSaveAs", {A::Ok}, {"radio.txt"},
     {Overwrite("radio.txt.dat")}, {"save:a.dat"}, kAModified, {{"radio.txt.dat", kMain}, {"radio.txt.fre", Fre(3)}},
     "radio.txt.dat", false, "radio.txt.dat"},
    {"SaveAsFailsKeepingTheFileName", Start::OpenedModified, "mnuFileSaveAs", {}, {"folder.dat"}, {kFolderSaveFails},
     {"save:a.dat"}, kAModified, {}, "a.dat", true, nullptr, "folder.dat"},
};

void PrintTo(const Flow& f, std::ostream* os) { *os << f.name; }

class FileFlowTest : public FileCommandsTest, public ::testing::WithParamInterface<Flow> {};

TEST_P(FileFlowTest, AnswersDecideWhatIsSavedAndReplaced) {
  const Flow& f = GetParam();
  if (f.existingFile) fs::copy_file(dir.File("b.dat"), dir.File(f.existingFile));
  if (f.existingFolder) fs::create_directory(dir.File(f.existingFolder));
  Begin(f.start);
  auto expectedFiles = Files();
  for (const auto& [name, size] : f.written) expectedFiles[name] = size;
  prompter.Clear();
  for (A a : f.answers) prompter.Answer({a});
  Choose(f.chosen);

  form->MenuItem(f.command)->trigger();

  EXPECT_EQ(prompter.texts(), InDir(f.questions));
  EXPECT_EQ(DialogsShown(), f.dialogsShown);
  EXPECT_EQ(prompter.Pending(), 0u);
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(Channels(), f.channels);
  EXPECT_EQ(Files(), expectedFiles);
  EXPECT_EQ(DataFile(), f.dataFile);
  EXPECT_EQ(G::IsUntitled, f.dataFile == "new.dat");
  EXPECT_EQ(Caption(), CaptionOf(f.dataFile));
  EXPECT_EQ(ModPreFile::IsDataModified(), f.modified);
  EXPECT_EQ(G::IsInitializing, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, FileFlowTest, ::testing::ValuesIn(kFlows),
                         [](const auto& info) { return std::string(info.param.name); });

// A file of neither data-file length is refused: the data, their file name and the caption
// stay, so the next Save offers the file the data came from.
TEST_F(FileCommandsTest, ARefusedFileLeavesTheNameOfTheDataFile) {
  dir.Write("odd.dat", std::string(13240, '\0'));
  for (const Start start : {Start::OpenedModified, Start::NewModified}) {
    const bool untitled = start == Start::NewModified;
    SCOPED_TRACE(untitled ? "untitled" : "opened");
    Begin(start);
    const std::string name = untitled ? "new.dat" : "a.dat";
    const auto channels = Channels();
    prompter.Clear();
    prompter.Answer({A::No});
    Choose({"odd.dat"});
    form->MenuItem("mnuFileOpen")->trigger();
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{kSaveBeforeOpen, "Unknown file!"}));
    EXPECT_EQ(Channels(), channels);
    EXPECT_EQ(DataFile(), name);
    EXPECT_EQ(Caption(), CaptionOf(name));
    EXPECT_TRUE(ModPreFile::IsDataModified());

    // The next Save names the file the data came from.
    prompter.Clear();
    if (untitled) {
      Choose({std::nullopt});
    } else {
      prompter.Answer({A::Cancel});
    }
    form->MenuItem("mnuFileSave")->trigger();
    EXPECT_EQ(prompter.texts(), untitled ? std::vector<std::string>{} : std::vector<std::string>{Overwrite("a.dat")});
    if (untitled) {
      EXPECT_EQ(DialogsShown().back(), "save:new.dat");
    }
    EXPECT_EQ(prompter.Pending() + dialogs.Pending(), 0u);
  }
}

// File > Open of what is not a data file (a named pipe, a device, a folder) or of a data file
// whose channel file cannot be read whole returns at once with "file error.": the data, their
// file name and the caption stay. (A hang here fails by the test's time limit.)
TEST_F(FileCommandsTest, AnOpenThatCannotBeReadLeavesTheWindowAsItWas) {
  MakeNotAFile(NotAFile::Pipe, dir.File("pipe.dat"));
  MakeNotAFile(NotAFile::Device, dir.File("zero.dat"));
  MakeNotAFile(NotAFile::Folder, dir.File("folder.dat"));
  fs::copy_file(dir.File("b.dat"), dir.File("c.dat"));
  MakeNotAFile(NotAFile::Pipe, dir.File("c.fre"));
  const std::string channelPipe =
      "file error.\r\n\r\nThe channel file \"" + dir.File("c.fre") + "\" is not a regular file.";
  const auto dataFile = [&](const char* name, const char* why) {
    return "file error.\r\n\r\nThe data file \"" + dir.File(name) + "\" " + why;
  };
  const std::pair<const char*, std::string> cases[] = {{"pipe.dat", dataFile("pipe.dat", "is not a regular file.")},
                                                       {"zero.dat", dataFile("zero.dat", "is not a regular file.")},
                                                       {"folder.dat", dataFile("folder.dat", "is a folder.")},
                                                       {"c.dat", channelPipe}};
  Begin(Start::Opened);
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    prompter.Clear();
    Choose({name});
    form->MenuItem("mnuFileOpen")->trigger();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{message});
    EXPECT_EQ(Channels(), kA);
    EXPECT_EQ(DataFile(), "a.dat");
    EXPECT_EQ(Caption(), CaptionOf("a.dat"));
    EXPECT_FALSE(ModPreFile::IsDataModified());
  }
  EXPECT_TRUE(fs::is_fifo(dir.File("c.fre")));
}

// A missing channel file: the main file opens without channels and says so; Save creates it.
TEST_F(FileCommandsTest, AMissingChannelFileIsCreatedByTheNextSave) {
  fs::remove(dir.File("b.fre"));
  Begin(Start::Opened);
  prompter.Clear();
  Choose({"b.dat"});
  form->MenuItem("mnuFileOpen")->trigger();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"file error.\r\n\r\nThe channel file \"" + dir.File("b.fre") +
                                                       "\" is missing: the data opened without memory channels."});
  EXPECT_EQ(Channels(), std::vector<int>{});
  EXPECT_EQ(Caption(), CaptionOf("b.dat"));
  prompter.Clear();
  prompter.Answer({A::Ok});
  form->MenuItem("mnuFileSave")->trigger();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{Overwrite("b.dat")});
  EXPECT_EQ(Files()["b.fre"], 0u);
  EXPECT_EQ(Files()["b.dat"], kMain);
}

// Initialise keeps every channel of the model template; New only channels 1 to 4.
TEST_F(FileCommandsTest, InitialiseKeepsEveryChannelOfTheTemplate) {
  fs::create_directory(dir.File("Init"));
  WriteDataFile("Init/VZ714KR_0.dat", {5, 2});
  Begin(Start::Opened);
  prompter.Answer({A::Ok});
  form->MenuItem("mnuFileNew")->trigger();
  EXPECT_EQ(Channels(), (std::vector<int>{1, 2}));
  form->MenuItem("MnuSetInit")->trigger();
  EXPECT_EQ(Channels(), (std::vector<int>{1, 5, 2}));
  EXPECT_FALSE(ModPreFile::IsDataModified());
  EXPECT_EQ(G::IsInitializing, 0);
}

// The read command's offer to save runs the real Save.
TEST_F(FileCommandsTest, TheSaveBeforeAReadIsTheFileSave) {
  Begin(Start::NewModified);
  Choose({"r"});
  MainWindow::Hooks().mnuFileSave_Click();
  EXPECT_EQ(DialogsShown(), std::vector<std::string>{"save:new.dat"});
  EXPECT_EQ(Files()["r.dat"], kMain);
  EXPECT_EQ(DataFile(), "r.dat");
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

// ---- The close ----

struct CloseCase {
  const char* name;
  Start start;
  std::vector<A> answers;
  std::vector<std::optional<std::string>> chosen;
  std::vector<std::string> questions;
  bool closes;
  std::map<std::string, std::uintmax_t> written;
  const char* existingFolder = nullptr;
};

const CloseCase kCloses[] = {
    {"UnmodifiedAsksNothing", Start::Opened, {}, {}, {}, true, {}},
    {"NoClosesUnsaved", Start::OpenedModified, {A::No}, {}, {kSaveModified}, true, {}},
    {"CancelKeepsTheWindow", Start::OpenedModified, {A::Cancel}, {}, {kSaveModified}, false, {}},
    {"YesSavesThenCloses", Start::OpenedModified, {A::Yes, A::Ok}, {}, {kSaveModified, Overwrite("a.dat")}, true,
     {{"a.fre", Fre(3)}}},
    {"YesOverwriteCancelled", Start::OpenedModified, {A::Yes, A::Cancel}, {}, {kSaveModified, Overwrite("a.dat")},
     false, {}},
    {"YesSaveAsCancelled", Start::NewModified, {A::Yes}, {std::nullopt}, {kSaveModified}, false, {}},
    {"YesSaveAsNamed", Start::NewModified, {A::Yes}, {"n"}, {kSaveModified}, true,
     {{"n.dat", kMain}, {"n.fre", Fre(2)}}},
    {"YesSaveFails", Start::NewModified, {A::Yes}, {"folder.dat"}, {kSaveModified, kFolderSaveFails}, false, {},
     "folder.dat"},
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class CloseTest : public FileCommandsTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, ModifiedDataAreOfferedForSavingBeforeTheClose) {
  const CloseCase& c = GetParam();
  if (c.existingFolder) fs::create_directory(dir.File(c.existingFolder));
  Begin(c.start);
  auto expectedFiles = Files();
  for (const auto& [name, size] : c.written) expectedFiles[name] = size;
  QDialog other;
  other.show();
  prompter.Clear();
  for (A a : c.answers) prompter.Answer({a});
  Choose(c.chosen);

  form->MenuItem("mnuFileExit")->trigger();

  EXPECT_EQ(prompter.texts(), InDir(c.questions));
  EXPECT_EQ(prompter.Pending(), 0u);
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(form->isVisible(), !c.closes);
  // A refused close unloads nothing and writes no settings.
  EXPECT_EQ(other.isVisible(), !c.closes);
  EXPECT_EQ(fs::exists(dir.File("Setting.ini")), c.closes);
  EXPECT_EQ(Files(), expectedFiles);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseTest, ::testing::ValuesIn(kCloses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
