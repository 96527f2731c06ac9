#pragma once

#include <QWidget>

class QLabel;

// The maker's addresses that the About window links to.
inline constexpr const char *MailAddress = "support@tolvex.invalid";
inline constexpr const char *WebAddress = "https://tolvex.invalid";

// The About window: the backdrop, the product and its version, two links and the disclaimer.
template <typename Window> class WindowRegistry;

class wAbout : public QWidget {
    Q_OBJECT
  public:
    static wAbout *instance();
    static constexpr bool visibleWhenCreated = true;

    // Controls, in creation order; the labels other than StaticText1 lie on the canvas.
    QWidget *Canvas1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText4 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText7 = nullptr;

    void StaticText3_MouseEnter();
    void StaticText3_MouseExit();
    bool StaticText3_MouseDown();
    void StaticText4_MouseEnter();
    void StaticText4_MouseExit();
    bool StaticText4_MouseDown();
    void StaticText7_Open();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    template <typename> friend class WindowRegistry;
    wAbout();
    void CreateControls();
};
