/*
 * Drives the status and About menu items through App's menu bar and checks which window instance
 * comes up and where. The status window stands 20 pixels right of the main window's frame at its
 * top; an open one is reused with its text, and a closed one is replaced by a fresh, empty window.
 */
#include "app/app.h"
#include "app/menubar1.h"
#include "app/wabout.h"
#include "scanwindow/wstatus.h"
#include "scanwindow/wtolvex.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

void choose(const char *item) { App::instance()->MenuBar->item(item)->trigger(); }

QPoint besideMainWindow() {
    const wTolvex *main = wTolvex::instance();
    // Example: main at (40, 60) with a 500-wide frame gives (560, 60).
    return {main->x() + main->frameGeometry().width() + 20, main->y()};
}

class MenuCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        App::instance();
        main = wTolvex::instance();
        main->move(40, 60);
    }
    wTolvex *main = nullptr;
};

TEST_F(MenuCommands, StatusStandsTheOpenWindowBesideTheMainWindowKeepingItsTexts) {
    QPointer<wStatus> status = wStatus::instance();
    status->stStatus->setText("Complete");
    // Both windows are moved first, so the check proves the menu item repositions the status
    // window.
    status->move(500, 500);
    main->move(70, 90);

    choose("WindowStatus");
    EXPECT_EQ(wStatus::instance(), status.data());
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->pos(), besideMainWindow());
    EXPECT_EQ(status->stStatus->text(), "Complete");
}

TEST_F(MenuCommands, StatusAfterItsCloseBringsAFreshWindowBesideTheMainWindow) {
    QPointer<wStatus> closed = wStatus::instance();
    closed->stStatus->setText("Complete");
    closed->close();

    choose("WindowStatus");
    wStatus *fresh = wStatus::instance();
    EXPECT_NE(fresh, closed.data());
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(fresh->stStatus->text(), "");
    EXPECT_EQ(fresh->pos(), besideMainWindow());
}

TEST_F(MenuCommands, StatusWhileTheMainWindowIsHiddenUsesItsLastPlace) {
    main->move(30, 50);
    // Computed while the main window shows; the result must match even though the main window is
    // hidden when the item runs.
    const QPoint expected = besideMainWindow();
    main->hide();
    choose("WindowStatus");
    main->show();
    EXPECT_EQ(wStatus::instance()->pos(), expected);
}

TEST_F(MenuCommands, AboutShowsOneWindowAndBringsItBack) {
    if (wAbout *open = wAbout::instance())
        open->close();
    choose("AppleAbout");
    QPointer<wAbout> about = wAbout::instance();
    EXPECT_TRUE(about->isVisible());
    about->hide();
    choose("AppleAbout");
    EXPECT_EQ(wAbout::instance(), about.data());
    EXPECT_TRUE(about->isVisible());
}

} // namespace
