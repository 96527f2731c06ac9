#pragma once

#include <QDialog>

// The area-selection and line-recognition set-up window.
template <typename Window> class WindowRegistry;

class wAreaSelect : public QDialog {
    Q_OBJECT
  public:
    static wAreaSelect *instance();
    static constexpr bool visibleWhenCreated = false;

    int Process = 0;
    bool FirstTime = false;

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    template <typename> friend class WindowRegistry;
    wAreaSelect();
    QWidget *content_ = nullptr;
};
