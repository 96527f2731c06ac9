#pragma once

// Start-up after the QApplication exists: the application object with its menus, the cancel
// key, the main window on screen, and the first activation once the event loop runs.
void startTolvex();
