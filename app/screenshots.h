#pragma once
// The --screenshot option: shows every window with a sample text and saves
// a picture of each into a folder, for the README.
#include <QString>

namespace parlento::gui {

class MainWindow;

// Writes main.png, dictionary.png, help.png, find.png and user-databases.png
// into `folder`; false when a picture could not be written.
bool TakeScreenshots(MainWindow& window, const QString& folder);

}  // namespace parlento::gui
