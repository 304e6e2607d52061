// The Qt file dialogs, driven while they are open: the start name, the filter, the default
// suffix and the dialog's own question about an existing file.
#include "platform/qt_file_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "bounded_call.h"
#include "temp_dir.h"

namespace {

// Runs act on the first modal window of type T once it is open.
template <class T>
void WhenOpen(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(w);
    }
  });
  timer->start();
}

// Types a file name into an open dialog in place of the file selected there, and accepts it.
void TypeAndAccept(QFileDialog* dialog, const QString& name) {
  auto* list = dialog->findChild<QListView*>("listView");
  // The folder is listed in the background; the start file is selected once it is.
  for (int i = 0; i < 200 && list->model()->rowCount(list->rootIndex()) == 0; ++i) QTest::qWait(5);
  list->selectionModel()->clearSelection();
  dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
  static_cast<QDialog*>(dialog)->accept();
}

const FileDialogs::Request kSave{"Data File (*.dat)", "", "dat"};

}  // namespace

TEST(QtFileDialogsTest, SaveStartsFromTheFileNameAndAddsTheSuffix) {
  TempDir dir;
  dir.Write("a.dat", "x");
  QtFileDialogs dialogs;
  FileDialogs::Request request = kSave;
  request.fileName = dir.File("a.dat");
  QStringList selected, filters;
  WhenOpen<QFileDialog>([&](QFileDialog* d) {
    selected = d->selectedFiles();
    filters = d->nameFilters();
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    TypeAndAccept(d, "radio");
  });
  EXPECT_EQ(dialogs.ShowSave(request), dir.File("radio.dat"));
  EXPECT_EQ(selected, QStringList{QString::fromStdString(dir.File("a.dat"))});
  EXPECT_EQ(filters, QStringList{"Data File (*.dat)"});

  // A name with an extension is returned as typed.
  WhenOpen<QFileDialog>([](QFileDialog* d) { TypeAndAccept(d, "radio.txt"); });
  EXPECT_EQ(dialogs.ShowSave(request), dir.File("radio.txt"));
}

// The dialog asks about the file that will be written: the name with its suffix.
TEST(QtFileDialogsTest, SaveAsksAboutTheSuffixedNameAndCancelGivesNothing) {
  TempDir dir;
  dir.Write("radio.dat", "x");
  QtFileDialogs dialogs;
  FileDialogs::Request request = kSave;
  request.fileName = dir.File("new.dat");
  QString question;
  WhenOpen<QFileDialog>([&](QFileDialog* d) {
    WhenOpen<QMessageBox>([&](QMessageBox* box) {
      question = box->text();
      box->button(QMessageBox::No)->click();
    });
    TypeAndAccept(d, "radio");
    EXPECT_TRUE(d->isVisible()) << "refusing to replace the file leaves the dialog open";
    d->reject();
  });
  EXPECT_EQ(dialogs.ShowSave(request), std::nullopt);
  EXPECT_TRUE(question.contains("radio.dat")) << question.toStdString();
}

TEST(QtFileDialogsTest, OpenTakesAnExistingFile) {
  TempDir dir;
  dir.Write("a.dat", "x");
  QtFileDialogs dialogs;
  const FileDialogs::Request request{"Data File (*.dat)", dir.File("a.dat"), ""};
  WhenOpen<QFileDialog>([](QFileDialog* d) {
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
    static_cast<QDialog*>(d)->accept();
  });
  EXPECT_EQ(dialogs.ShowOpen(request), dir.File("a.dat"));
  WhenOpen<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_EQ(dialogs.ShowOpen(request), std::nullopt);
}

// A named pipe or a device link in the folder, as the name the dialog starts with (the name of
// the last open, refused or not) or typed: the dialog neither waits on it nor refuses it, and
// hands the name on for the reader to judge. Opening it is what used to freeze the window.
TEST(QtFileDialogsTest, APipeOrDeviceAsTheNameNeverHoldsUpTheDialog) {
  TempDir dir;
  dir.Write("a.dat", "x");
  MakeNotAFile(NotAFile::Pipe, dir.File("pipe.dat"));
  MakeNotAFile(NotAFile::Device, dir.File("zero.dat"));
  QtFileDialogs dialogs;
  for (const char* name : {"pipe.dat", "zero.dat"}) {
    SCOPED_TRACE(name);
    // Started on the name, in the detailed view that asks each listed entry's type.
    WhenOpen<QFileDialog>([](QFileDialog* d) {
      d->setViewMode(QFileDialog::Detail);
      QTest::qWait(50);
      static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(dialogs.ShowOpen({"Data File (*.dat)", dir.File(name), ""}), dir.File(name));
    WhenOpen<QFileDialog>([name](QFileDialog* d) { TypeAndAccept(d, name); });
    EXPECT_EQ(dialogs.ShowOpen({"Data File (*.dat)", dir.File("a.dat"), ""}), dir.File(name));

    // Saving asks the dialog's own question about the existing name, and nothing more.
    FileDialogs::Request request = kSave;
    request.fileName = dir.File("a.dat");
    WhenOpen<QFileDialog>([name](QFileDialog* d) {
      WhenOpen<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
      TypeAndAccept(d, name);
    });
    EXPECT_EQ(dialogs.ShowSave(request), dir.File(name));
  }
}
