// A label that reads as a web link: navy, underlined, a hand cursor. The window that holds it
// decides what a click, a move over it and leaving it do; the label only reports them. Reached
// by the keyboard, it shows the focus as the style's other controls do: a frame around it, in
// its ink.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace bulls {

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(QWidget* parent = nullptr);

  void SetUnderlined(bool underlined);
  bool Underlined() const;

  // Hands the address to the desktop; whether a browser came up is not our concern.
  static void Open(const QUrl& address);

  // The link's colour on `ground`: navy wherever navy reads, as on every light scheme; else the
  // scheme's own link colour if that reads; else navy's blue made light (or dark) enough to read.
  static QColor InkOn(const QColor& ground, const QColor& scheme_link);

  // What the label is drawn on: its own background if it fills one, else the first ancestor's
  // that does, a tab page's being its tab widget's pane as the style paints it.
  QColor Ground() const;

  // What a click does, for the keyboard and for a screen reader's action.
  void Activate();

 signals:
  void Clicked();
  void MouseMoved();
  void MouseLeft();

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Takes the ink for the colours it now stands on.
  void FollowGround();
  void ShowFocusFrame();

  class FocusFrame;

  bool pressed_ = false;
  bool following_ = false;
  // While the keyboard has the focus on the link; a child of the label's parent.
  QPointer<FocusFrame> focus_frame_;
};

}  // namespace bulls
