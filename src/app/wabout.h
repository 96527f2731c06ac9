#pragma once

#include <QWidget>

// The About window: the product and its version, two links and the disclaimer.
template <typename Window> class WindowRegistry;

class wAbout : public QWidget {
    Q_OBJECT
  public:
    static wAbout *instance();
    static constexpr bool visibleWhenCreated = true;

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    template <typename> friend class WindowRegistry;
    wAbout();
};
