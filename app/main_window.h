#pragma once
// The main window (Form1): the two text boxes side by side, the text
// buttons, the direction and interface-language flags, the menus, the list
// of unrecognised words and the loading banner. It starts the program on
// its first activation and runs the translate command.
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace parlento {
struct DataProblem;
}

namespace parlento::gui {

class ClickLabel;
class DictionaryWindow;
class FindWindow;
class HelpWindow;
class QtWindowPort;
class UserDbWindow;

// Window positions are laid out in twips, as the design gives them.
constexpr int kTwipsPerPixel = 15;
// The smallest size at which the layout holds.
constexpr int kMinimumWidth = 800;
constexpr int kMinimumHeight = 480;
inline int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel); }

// The fixed texts of the window, by interface language.
QString LoadingText(bool english);
QString PlaceholderText(bool english);
QString SynonymPaneTitle(bool english);
QString EnglishToFinnishCaption(bool english);
QString FinnishToEnglishCaption(bool english);
// The start-up's message naming the data files that are missing or damaged.
QString DataProblemsText(bool english, const std::vector<DataProblem>& problems);
// Where the dictionary window opens, given the main window's frame, the
// screen's free area, the dictionary's frame size and the top left corner
// of the translation box, all on the screen.
QPoint DictionaryPlace(const QRect& main_frame, const QRect& screen, const QSize& size, const QPoint& right_box);
// One problem's English message ("is missing", "line 3 ...") in Finnish.
QString FinnishProblemText(const QString& english);

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Runs the start-up sequence unless an activation already ran it.
  void EnsureStarted();
  bool Started() const { return activation_count_ > 0 && !starting_up_; }

  // Commands.
  void ClickButton(int k);
  void StartTranslation();
  void SwitchDirection();
  // 0: to English, 1: to Finnish.
  void SwitchInterfaceLanguage(int index);
  // Asks the exit question; true when the user said Yes (the program ends).
  bool ExitProgram();
  void InterruptTranslation();
  void PrepareDictionaryWindow();
  // The double click: the word around 0-based position `position` of box i.
  void PickWordUnderCaret(int box, int position);
  // Ctrl+D in box i.
  void LookUpAtCaret(int box);
  void ShowFindWindow();
  void ShowUserDatabases();
  void ShowDictionary(bool toggle);
  void ToggleHelp();
  void EditCut();
  void EditCopy();
  void EditPaste();
  void EditSelectAll();
  // Reads the interface texts of the current language and sets the captions.
  void LoadInterfaceTexts();

  // State.
  bool EnglishInterface() const;
  bool EnglishToFinnishChecked() const;
  int FocusedBoxIndex() const;

  // Controls, for the engine's window port, the other windows and the tests.
  QPlainTextEdit* TextBox(int i) const;
  QComboBox* UnknownWordsList() const { return unknown_words_; }
  QLabel* BannerBox(int i) const { return banner_[i]; }
  ClickLabel* TextButton(int k) const { return buttons_[k]; }
  ClickLabel* LanguageLabel(int i) const { return language_labels_[i]; }
  ClickLabel* DirectionFlag(int i) const { return direction_flags_[i]; }
  ClickLabel* InterfaceFlag(int i) const { return interface_flags_[i]; }
  ClickLabel* InterfaceSwitch(int i) const { return interface_switches_[i]; }
  QMenu* MenuTitle(int i) const;  // 1 File, 2 Edit, 4 Source
  QAction* FileItem() const { return file_item_; }
  QAction* EditItem(int i) const { return edit_items_[i - 1]; }  // 1..5
  QAction* SourceItem(int i) const { return source_items_[i - 1]; }  // 1 E>F, 2 F>E
  DictionaryWindow* Dictionary() const { return dictionary_.get(); }
  HelpWindow* Help() const { return help_.get(); }
  FindWindow* Find() const { return find_.get(); }
  UserDbWindow* UserDatabases() const { return user_db_.get(); }

  // What the engine shows through the window port.
  void ShowBanner(const QString& text);
  void HideBanner();

  // What ends the program after a confirmed exit (tests replace it).
  void SetQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void Activate();
  void StartUp();
  void StartUpSteps();
  void TranslateCommand();
  void LayOut();
  void Yield();
  bool HandleBoxKey(int box, QKeyEvent* key);
  void SetModeByBox(int box);
  void SetSourceMenu(bool english_to_finnish);
  void PlaceLanguageLabels();
  void PlaceDictionary();
  void ClearPlaceholder();
  void EndProgram();
  int BoxOf(QObject* watched) const;

  QWidget* canvas_ = nullptr;
  QLabel* banner_picture_ = nullptr;
  QLabel* foot_bar_ = nullptr;
  std::array<QPlainTextEdit*, 2> boxes_{};
  std::array<QLabel*, 4> banner_{};
  QComboBox* unknown_words_ = nullptr;
  std::array<ClickLabel*, 9> buttons_{};
  std::array<QLabel*, 2> product_{};
  std::array<ClickLabel*, 2> language_labels_{};
  QLabel* notice_ = nullptr;
  std::array<ClickLabel*, 2> interface_switches_{};
  std::array<ClickLabel*, 2> direction_flags_{};
  std::array<ClickLabel*, 2> interface_flags_{};
  std::array<QMenu*, 3> menus_{};
  QAction* file_item_ = nullptr;
  std::array<QAction*, 5> edit_items_{};
  std::array<QAction*, 2> source_items_{};

  std::unique_ptr<QtWindowPort> port_;
  std::unique_ptr<DictionaryWindow> dictionary_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<FindWindow> find_;
  std::unique_ptr<UserDbWindow> user_db_;

  int activation_count_ = 0;
  bool starting_up_ = false;
  bool quitting_ = false;
  std::function<void()> quit_;
};

}  // namespace parlento::gui
