#include "main_window/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <optional>

#include "core/dialogs/form_language.h"
#include "core/dialogs/text_menu_hook.h"
#include "core/globals.h"
#include "core/language.h"
#include "core/settings_files.h"
#include "core/tone_lists.h"
#include "main_window/artwork.h"
#include "main_window/command_table.h"
#include "main_window/frm_about.h"
#include "main_window/main_menu.h"
#include "platform/number_text.h"
#include "platform/prompter.h"
#include "platform/qt_system_tools.h"
#include "platform/qt_window_placement.h"
#include "platform/window_placement.h"
#include "widgets/cell_editor.h"
#include "widgets/flex_grid.h"
#include "widgets/twips.h"

namespace {

using TwipUnits::Px;
using TwipUnits::Twips;

frmMain* g_mainForm = nullptr;

// Layout constants, in twips.
constexpr double kInitialSplitter = 2400;
constexpr double kMinTreeWidth = 30;  // also the gap between the splitter and the grids
constexpr double kMinWindowWidth = 3000;
constexpr double kSplitterBarWidth = 150;
constexpr double kMinGridWidth[3] = {11438, 2070, 1830};

QString Qs(const std::string& s) { return QString::fromStdString(s); }

// A stored placement value in twips; nullopt when it is absent or not a number.
std::optional<double> StoredTwips(const char* key) {
  const std::string text = WindowPlacement::Read(key);
  if (!NumberText::IsNumeric(text)) return std::nullopt;
  return NumberText::ToDouble(text);
}

}  // namespace

frmMain* MainForm() { return g_mainForm; }

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  setWindowTitle(Qs(Prompter::DefaultTitle()));
  setWindowIcon(Artwork::ProgramIcon());
  setMinimumWidth(Px(kMinWindowWidth));
  // The bars are switched from the View menu only, so its check marks stay true.
  setContextMenuPolicy(Qt::PreventContextMenu);
  CreateControls();
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  g_mainForm = this;
  MainWindow::InstallHooks(this);
  Form_Load();
}

frmMain::~frmMain() {
  if (g_mainForm == this) {
    g_mainForm = nullptr;
    MainWindow::InstallHooks(nullptr);
  }
}

void frmMain::CreateControls() {
  area_ = new QWidget(this);
  area_->setObjectName("ClientArea");
  setCentralWidget(area_);
  area_->installEventFilter(this);

  CreateGridControls();

  tvTreeView_ = new QTreeWidget(area_);
  tvTreeView_->setObjectName("tvTreeView");
  tvTreeView_->setHeaderHidden(true);
  tvTreeView_->setColumnCount(1);
  // A narrow indentation lets the page names fit the tree's width at the initial splitter
  // position; longer ones scroll sideways rather than being cut short.
  tvTreeView_->setIndentation(10);
  tvTreeView_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tvTreeView_->header()->setStretchLastSection(false);
  connect(tvTreeView_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
    tvTreeView_NodeClick(item->data(0, Qt::UserRole).toString());
  });

  imgSplitter_ = new QWidget(area_);
  imgSplitter_->setObjectName("imgSplitter");
  imgSplitter_->setCursor(Qt::SizeHorCursor);
  imgSplitter_->installEventFilter(this);
  // Beneath the tree and the grids: it is grabbed in the gap between them.
  imgSplitter_->lower();

  picSplitter_ = new QWidget(area_);
  picSplitter_->setObjectName("picSplitter");
  picSplitter_->setAutoFillBackground(true);
  QPalette grey = picSplitter_->palette();
  grey.setColor(QPalette::Window, QColor(128, 128, 128));
  picSplitter_->setPalette(grey);
  picSplitter_->hide();

  // The floating editors of the grids; hidden until a cell is edited.
  Text1_ = new QLineEdit(area_);
  Text1_->setObjectName("Text1");
  Text1_->hide();
  new CellEditor(Text1_, MSFlexGrid1_[1], CellEditor::Height::Cell);
  Text2_ = new QLineEdit(area_);
  Text2_->setObjectName("Text2");
  Text2_->hide();
  Combo1_ = new QComboBox(area_);
  Combo1_->setObjectName("Combo1");
  Combo1_->hide();
  CreateGridEditors();

  // Lists other code reads; never shown.
  ComboCTCSS_ = new QComboBox(this);
  ComboCTCSS_->setObjectName("ComboCTCSS");
  ComboDCS_ = new QComboBox(this);
  ComboDCS_->setObjectName("ComboDCS");
  ComboDTMF_ = new QComboBox(this);
  ComboDTMF_->setObjectName("ComboDTMF");
  for (QComboBox* c : {ComboCTCSS_, ComboDCS_, ComboDTMF_}) c->hide();
}

void frmMain::CreateMenus() {
  for (const MainMenu::Item& def : MainMenu::Items()) {
    QAction* action = nullptr;
    if (def.kind == MainMenu::Kind::Menu) {
      QMenu* menu = def.parent ? MenuItem(def.parent)->menu()->addMenu(QString::number(def.textId))
                               : menuBar()->addMenu(QString::number(def.textId));
      menu->setObjectName(def.name);
      action = menu->menuAction();
    } else {
      action = new QAction(this);
      action->setObjectName(def.name);
      if (def.kind == MainMenu::Kind::Separator) {
        action->setSeparator(true);
      } else {
        // Defined with its text id as caption; the relabelling keeps the id in the tag.
        action->setText(QString::number(def.textId));
        if (!def.shortcut.isEmpty()) action->setShortcut(QKeySequence(def.shortcut));
        action->setEnabled(MainCommands::HasTarget(def.name));
        const std::string name = def.name;
        connect(action, &QAction::triggered, this, [this, name] { MenuItem_Click(name); });
      }
      MenuItem(def.parent)->menu()->addAction(action);
    }
    if (def.helpId) action->setProperty("HelpContextID", def.helpId);
    action->setVisible(def.shown != MainMenu::Shown::Never);
  }
  for (const char* name : {"MnuViewToolBar", "MnuViewStatusBar"}) MenuItem(name)->setCheckable(true);
}

void frmMain::CreateToolBar() {
  tbToolBar_ = new QToolBar(this);
  tbToolBar_->setObjectName("tbToolBar");
  tbToolBar_->setMovable(false);
  tbToolBar_->setFloatable(false);
  tbToolBar_->setIconSize(QSize(24, 24));
  addToolBar(Qt::TopToolBarArea, tbToolBar_);
  for (const MainMenu::Button& def : MainMenu::Buttons()) {
    if (!def.key) {
      tbToolBar_->addSeparator();
      continue;
    }
    QIcon icon;
    switch (def.picture) {
      case MainMenu::Picture::New: icon = style()->standardIcon(QStyle::SP_FileIcon); break;
      case MainMenu::Picture::Open: icon = style()->standardIcon(QStyle::SP_DialogOpenButton); break;
      case MainMenu::Picture::Save: icon = style()->standardIcon(QStyle::SP_DialogSaveButton); break;
      case MainMenu::Picture::Read: icon = Artwork::ToolbarIcon(Artwork::ToolPicture::ReadRadio); break;
      case MainMenu::Picture::Port: icon = Artwork::ToolbarIcon(Artwork::ToolPicture::SerialPort); break;
      case MainMenu::Picture::Write: icon = Artwork::ToolbarIcon(Artwork::ToolPicture::WriteRadio); break;
      case MainMenu::Picture::About: icon = style()->standardIcon(QStyle::SP_MessageBoxInformation); break;
    }
    auto* button = new QAction(icon, QString(), this);
    button->setObjectName(def.key);
    if (def.tooltipId) ModFunLang::SetToolTipId(button, def.tooltipId);
    button->setEnabled(MainCommands::HasTarget(def.menuItem));
    const QString key = def.key;
    connect(button, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
    tbToolBar_->addAction(button);
  }
}

void frmMain::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("sbStatusBar");
  bar->setSizeGripEnabled(true);
  for (int i = 0; i < 3; ++i) {
    statusPanels_[i] = new QLabel(bar);
    statusPanels_[i]->setObjectName(QString("sbStatusBar.Panel(%1)").arg(i + 1));
    statusPanels_[i]->setContentsMargins(6, 0, 6, 0);
  }
  statusPanels_[0]->setText("Status");
  bar->addWidget(statusPanels_[0], 1);
  bar->addPermanentWidget(statusPanels_[1]);
  bar->addPermanentWidget(statusPanels_[2]);
  // The date and time panels keep themselves up to date.
  auto* clock = new QTimer(this);
  connect(clock, &QTimer::timeout, this, [this] { UpdateStatusClock(); });
  clock->start(1000);
  UpdateStatusClock();
}

void frmMain::UpdateStatusClock() {
  const QLocale locale = QLocale::system();
  statusPanels_[1]->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
  statusPanels_[2]->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
}

QAction* frmMain::MenuItem(std::string_view name) const {
  const QString n = QString::fromUtf8(name.data(), static_cast<int>(name.size()));
  if (auto* menu = findChild<QMenu*>(n)) return menu->menuAction();
  return findChild<QAction*>(n, Qt::FindDirectChildrenOnly);
}

// ---- Load, relabelling, close ----

void frmMain::Form_Load() {
  FormLoaded = false;
  ListBusy = true;
  ApplyMenuVisibility();
  tvTreeView_->show();
  picSplitter_->hide();
  picSplitter_->move(Px(kInitialSplitter), picSplitter_->y());
  imgSplitter_->move(Px(kInitialSplitter), imgSplitter_->y());
  picSplitter_->raise();
  ModFunLang::ApplyFormLanguage(this);
  MenuItem("MnuViewToolBar")->setChecked(true);
  MenuItem("MnuViewStatusBar")->setChecked(true);
  LoadPlacement();
  FillHiddenLists();
  SetGridLook();
  ModRidTextMenu::HookTextMenu(Text1_);
  ModRidTextMenu::HookTextMenu(Text2_);
  LoadShowTree();
  // The splitter starts where the tree shows its longest page name whole; the layout follows
  // when the window takes its size.
  tvTreeView_->resizeColumnToContents(0);
  const int treeWidth = tvTreeView_->columnWidth(0) + 2 * tvTreeView_->frameWidth();
  if (Twips(treeWidth) > kInitialSplitter) {
    picSplitter_->move(treeWidth, picSplitter_->y());
    imgSplitter_->move(treeWidth, imgSplitter_->y());
  }
  ShowListByData();
  ListBusy = false;
  FormLoaded = true;
  // A language file that cannot be used is named once, here and after each change of language.
  ModFunLang::ReportLanguageFile();
}

void frmMain::ApplyMenuVisibility() {
  // Decided once, here: the switches and the test mode are not looked at again.
  for (const MainMenu::Item& def : MainMenu::Items()) MenuItem(def.name)->setVisible(MainMenu::IsShown(def.shown));
}

void frmMain::Form_ReLoad() {
  ModFunLang::ApplyFormLanguage(this);
  LoadShowTree();
  ShowListByData();
  ModFunLang::ReportLanguageFile();
}

void frmMain::closeEvent(QCloseEvent* event) {
  // The question about modified data sees what was typed into an open editor.
  CommitOpenEditors();
  if (!Form_QueryUnload()) {
    event->ignore();
    return;
  }
  Form_Unload();
  event->accept();
}

void frmMain::Form_Unload() {
  ModRidTextMenu::UnhookTextMenu(Text1_);
  ModRidTextMenu::UnhookTextMenu(Text2_);
  // Every other window goes with the main window, the most recent first.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (*it != this && !(*it)->isHidden()) (*it)->close();
  if (!isMinimized()) SavePlacement();
  ModMain::EndProgram(true);
}

void frmMain::LoadPlacement() {
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                        : QRect(0, 0, 1024, 768);
  const auto left = StoredTwips("MainLeft");
  const auto top = StoredTwips("MainTop");
  const auto width = StoredTwips("MainWidth");
  const auto height = StoredTwips("MainHeight");
  QRect r(left ? Px(*left) : screen.left(), top ? Px(*top) : screen.top(),
          width ? Px(*width) : screen.width(), height ? Px(*height) : screen.height());
  // The screen it opens on holds most of it; a placement that lies off every screen (a monitor
  // since unplugged) is not taken.
  QScreen* on = nullptr;
  long long most = -1;
  for (QScreen* s : QGuiApplication::screens()) {
    if (!s->geometry().intersects(r)) continue;
    const QRect common = s->geometry().intersected(r);
    const long long area = static_cast<long long>(common.width()) * common.height();
    if (area > most) {
      most = area;
      on = s;
    }
  }
  if (!on) r = screen;
  move(r.topLeft());
  resize(r.size());
  if (on) FitToScreen(on->availableGeometry());
}

void frmMain::FitToScreen(const QRect& available) {
  // The window's outer rectangle, title bar and border included, as far as they are known.
  const QRect outer = frameGeometry();
  const QSize frame = outer.size() - size();
  const WindowPlacement::Rect fitted = WindowPlacement::FitToScreen(
      {outer.x(), outer.y(), outer.width(), outer.height()},
      {available.x(), available.y(), available.width(), available.height()});
  if (fitted == WindowPlacement::Rect{outer.x(), outer.y(), outer.width(), outer.height()}) return;
  move(fitted.left, fitted.top);
  resize(fitted.width - frame.width(), fitted.height - frame.height());
}

void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (placementChecked_) return;
  placementChecked_ = true;
  // The window system adds the title bar and border when the window is first shown: fitted once
  // more with them.
  QTimer::singleShot(0, this, [this] {
    if (QScreen* s = screen(); s && !isMaximized() && !isMinimized()) FitToScreen(s->availableGeometry());
  });
}

void frmMain::SavePlacement() {
  // A maximized window stores its maximized position and size.
  WindowPlacement::Write("MainLeft", NumberText::ToText(Twips(x())));
  WindowPlacement::Write("MainTop", NumberText::ToText(Twips(y())));
  WindowPlacement::Write("MainWidth", NumberText::ToText(Twips(width())));
  WindowPlacement::Write("MainHeight", NumberText::ToText(Twips(height())));
}

void frmMain::FillHiddenLists() {
  ComboCTCSS_->clear();
  for (const char* tone : ToneLists::kCtcssTones) ComboCTCSS_->addItem(tone);
  ComboDCS_->clear();
  for (const std::string& code : GridRows::DcsCodeItems()) ComboDCS_->addItem(Qs(code));
  ComboDTMF_->clear();
  for (const char* item : {"C0", "C1", "C2", "C3", "C4", "C5", "C6", "CP"}) ComboDTMF_->addItem(item);
  for (QComboBox* c : {ComboCTCSS_, ComboDTMF_, ComboDCS_}) c->hide();
}

// ---- Layout ----

double frmMain::SplitterPosition() const { return Twips(imgSplitter_->x()); }

void frmMain::SizeControls(double x) {
  // The client area lies between the toolbar and the status bar, so the tree's top is 0 and
  // its height the area's height whichever bars are shown.
  const double width = Twips(area_->width());
  if (x < kMinTreeWidth) x = kMinTreeWidth;
  if (width - kMinTreeWidth < x) x = width - kMinTreeWidth;
  const double treeHeight = Twips(area_->height());
  tvTreeView_->setGeometry(0, 0, Px(x), Px(treeHeight));
  imgSplitter_->setGeometry(Px(x), 0, Px(kSplitterBarWidth), Px(treeHeight));
  for (int g = 0; g < 3; ++g) {
    // The channel grid's last column takes whatever width its other columns leave.
    const double left = x + kMinTreeWidth;
    double gridWidth = width - left;
    if (gridWidth < kMinGridWidth[g]) gridWidth = kMinGridWidth[g];  // then it runs past the edge
    MSFlexGrid1_[g]->setGeometry(Px(left), 0, Px(gridWidth), Px(treeHeight - kMinTreeWidth));
  }
  // The open editors follow their grids by themselves; Text1 goes to its grid's current cell.
  if (Text1_->isVisible()) CellEditor::Of(Text1_)->PlaceOverCurrentCell();
  PlaceHyperPanel();
}

void frmMain::imgSplitter_MouseDown(int) {
  picSplitter_->setGeometry(imgSplitter_->x(), imgSplitter_->y(), imgSplitter_->width() / 2,
                            std::max(0, imgSplitter_->height() - Px(20)));
  picSplitter_->show();
  SplitterMoving = true;
  picSplitter_->raise();
}

void frmMain::imgSplitter_MouseMove(int x) {
  if (!SplitterMoving) return;
  const double position = Twips(imgSplitter_->x() + x);
  const double half = Twips(area_->width()) / 2;
  double to = position;
  if (position < kMinTreeWidth) to = kMinTreeWidth;
  else if (position > half) to = half;
  picSplitter_->move(Px(to), picSplitter_->y());
}

void frmMain::imgSplitter_MouseUp() {
  SizeControls(Twips(picSplitter_->x()));
  picSplitter_->hide();
  SplitterMoving = false;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  // A wheel turned over a closed list editor while scrolling the grid must not store a new
  // choice; with its list dropped down the wheel only moves through the list.
  if (event->type() == QEvent::Wheel) {
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (combo && !(combo->view() && combo->view()->isVisible())) return true;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (auto* combo = qobject_cast<QComboBox*>(watched)) return ChoiceEditor_KeyPress(combo, key->key());
    for (int i : {0, 2}) {
      if (watched != MSFlexGrid1_[i]) continue;
      MSFlexGrid1_KeyDown(i, key->key(), key->modifiers());
      // The clipboard keys copy, paste and cut channels, never a cell's text.
      const bool control = (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
      if (control && (key->key() == Qt::Key_C || key->key() == Qt::Key_V || key->key() == Qt::Key_X)) return true;
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        MSFlexGrid1_KeyPress(i, key->key());
        return true;
      }
    }
  }
  if (watched == area_ && event->type() == QEvent::Resize) {
    SizeControls(SplitterPosition());
  } else if (watched == imgSplitter_) {
    // Only a mouse event may be read as one; the splitter also gets paint, show and resize events.
    const auto mouseX = [event] { return static_cast<QMouseEvent*>(event)->position().toPoint().x(); };
    switch (event->type()) {
      case QEvent::MouseButtonPress: imgSplitter_MouseDown(mouseX()); return true;
      case QEvent::MouseMove: imgSplitter_MouseMove(mouseX()); return true;
      case QEvent::MouseButtonRelease: imgSplitter_MouseUp(); return true;
      default: break;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---- Commands ----

void frmMain::MenuItem_Click(std::string_view name) {
  CommitOpenEditors();
  MainCommands::Run(*this, name);
}

void frmMain::tbToolBar_ButtonClick(const QString& key) {
  for (const MainMenu::Button& def : MainMenu::Buttons()) {
    if (def.key && key == def.key) {
      MenuItem_Click(def.menuItem);
      return;
    }
  }
}

void frmMain::RadioBusyChanged(bool busy) {
  static constexpr std::string_view kRadioCommands[] = {"mnuProRead", "MnuProWrite", "MnuProPassWord",
                                                        "MnuEMg", "MnuSetCom", "mnuTestData"};
  const auto enable = [busy](QAction* action, std::string_view menuItem) {
    if (action) action->setEnabled(!busy && MainCommands::HasTarget(menuItem));
  };
  for (std::string_view name : kRadioCommands) {
    enable(MenuItem(name), name);
    for (const MainMenu::Button& def : MainMenu::Buttons())
      if (def.key && def.menuItem == name) enable(findChild<QAction*>(def.key), name);
  }
}

void frmMain::mnuFileExit_Click() { close(); }

void frmMain::MnuViewToolBar_Click() {
  tbToolBar_->setVisible(MenuItem("MnuViewToolBar")->isChecked());
  SizeControls(SplitterPosition());
}

void frmMain::MnuViewStatusBar_Click() {
  statusBar()->setVisible(MenuItem("MnuViewStatusBar")->isChecked());
  SizeControls(SplitterPosition());
}

void frmMain::MnuHelpContent_Click() {
  HelpViewer::Show(ModMain::HelpFilePath());
}

void frmMain::MnuHelpAbout_Click() {
  frmAbout about(this);
  about.exec();
}
