#pragma once

#include <QDialog>
#include <QImage>

// The preview window: the traced centre image with the height markers the user picks.
template <typename Window> class WindowRegistry;

class wPreview : public QDialog {
    Q_OBJECT
  public:
    static wPreview *instance();
    static constexpr bool visibleWhenCreated = false;

    QImage ThePicture;
    bool FirstTime = false;

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    template <typename> friend class WindowRegistry;
    wPreview();
    QWidget *content_ = nullptr;
};
