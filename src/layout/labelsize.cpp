#include "layout/labelsize.h"

#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QVariant>
#include <QWidget>

namespace bulls {

namespace {

// A form may set this property to false on a label that must keep its designed size.
constexpr char kAutoSizeProperty[] = "autoSize";
// Marks a parent that already watches its labels.
constexpr char kFitterProperty[] = "bullsFitsLabels";

bool SizesToText(const QLabel* label) {
  const QVariant opt = label->property(kAutoSizeProperty);
  return (!opt.isValid() || opt.toBool()) && label->pixmap().isNull() && !label->wordWrap();
}

void FitLabel(QLabel* label) {
  if (!SizesToText(label)) return;
  const QSize size = label->sizeHint();
  if (size != label->size()) label->resize(size);
}

// A label's text change asks its parent to lay out again (while the parent is shown); the parent
// is where the fresh size can be given. A page shown later gets the same treatment then.
class LabelFitter : public QObject {
 public:
  explicit LabelFitter(QObject* parent) : QObject(parent) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
      if (auto* parent = qobject_cast<QWidget*>(watched)) {
        for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
          FitLabel(label);
        }
      }
    }
    return false;
  }
};

}  // namespace

void AutoSizeLabels(QWidget* root) {
  for (QLabel* label : root->findChildren<QLabel*>()) {
    if (!SizesToText(label)) continue;
    FitLabel(label);
    QWidget* parent = label->parentWidget();
    if (parent != nullptr && !parent->property(kFitterProperty).toBool()) {
      parent->setProperty(kFitterProperty, true);
      parent->installEventFilter(new LabelFitter(parent));
    }
  }
}

}  // namespace bulls
