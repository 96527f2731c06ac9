#pragma once

#include <QEvent>
#include <QShowEvent>

// A window whose Activate runs at each activation and also each time the window is shown: Qt
// activates windows asynchronously and not at all offscreen. Activate does its first activation's
// work once and returns at once after that.
template <typename Base> class ActivatedWindow : public Base {
  public:
    using Base::Base;
    virtual void Activate() = 0;

  protected:
    void showEvent(QShowEvent *event) override {
        Base::showEvent(event);
        Activate();
    }

    void changeEvent(QEvent *event) override {
        Base::changeEvent(event);
        if (event->type() == QEvent::ActivationChange && this->isActiveWindow())
            Activate();
    }
};
