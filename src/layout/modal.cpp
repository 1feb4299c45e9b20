#include "layout/modal.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "layout/formstates.h"
#include "wayland_p.h"

namespace bulls {

namespace {

// Tells the compositor when the box's toplevel is made (Qt makes a new one each time the box is
// shown): its first expose comes before its first frame, which mutter places the window by.
class ModalTeller : public QObject {
 public:
  explicit ModalTeller(QWidget* box) : QObject(box), box_(box) { box->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == box_ && event->type() == QEvent::Show) {
      QWindow* handle = box_->windowHandle();
      if (handle != nullptr && handle != handle_) {
        if (handle_ != nullptr) handle_->removeEventFilter(this);
        handle_ = handle;
        handle->installEventFilter(this);
      }
    } else if (watched == handle_ && event->type() == QEvent::Expose) {
      wayland::TellModal(handle_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* box_;
  QPointer<QWindow> handle_;
};

}  // namespace

void KeepOverItsWindow(QWidget* box) {
  if (OnWayland()) new ModalTeller(box);
}

}  // namespace bulls
